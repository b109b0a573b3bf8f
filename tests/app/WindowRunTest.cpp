#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// The window played without a display, as CI can: the picture is written at its game time and
// the end of the run saves as the game does when it goes to the background.
TEST(WindowRunTest, HeadlessWindowWritesItsScreenshotAndSavesOnClosing)
{
    const fs::path exe = fs::path(DS_BINARY_DIR) / "drivingschool";
    ASSERT_TRUE(fs::exists(exe));
    const fs::path dir = fs::path(DS_BINARY_DIR) / "window_run_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string cmd = quoted(exe) + " --content " + quoted(DS_CONTENT_DIR) + " --save " + quoted(dir) +
                            " --window --headless-render --seconds 1 --screenshot 0.5:" + quoted(dir / "shot.png") +
                            " >" + quoted(dir / "out.txt") + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(dir / "out.txt");
    const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (WEXITSTATUS(status) == 2 && out.find("no window front-end") != std::string::npos)
        GTEST_SKIP() << "built without SDL2";
    ASSERT_EQ(WEXITSTATUS(status), 0) << out;
    ASSERT_TRUE(fs::exists(dir / "shot.png")) << out;
    EXPECT_GT(fs::file_size(dir / "shot.png"), 100u);
    // Written only when the game is paused.
    EXPECT_EQ(engine::Prefs::open(dir / "prefs.db")->getInt("FirstEnterGame"), 1);
}

}  // namespace
