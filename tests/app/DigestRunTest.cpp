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

// One headless run of the real game on the save in `dir`; the digest line it printed.
std::string DigestOfRun(const fs::path& dir)
{
    const fs::path exe = fs::path(DS_BINARY_DIR) / "drivingschool";
    const std::string cmd = quoted(exe) + " --content " + quoted(DS_CONTENT_DIR) + " --save " + quoted(dir) +
                            " --seed 5 --seconds 2 --digest >" + quoted(dir / "out.txt") + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(dir / "out.txt");
    const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    const std::size_t at = out.find("digest ");
    EXPECT_NE(at, std::string::npos) << out;
    return at == std::string::npos ? std::string() : out.substr(at + 7, 16);
}

// Same seed and same save: the same state of play, run after run; another saved balance is
// another state.
TEST(DigestRunTest, SameSeedAndSaveGiveTheSameDigest)
{
    const fs::path root = fs::path(DS_BINARY_DIR) / "digest_run_test";
    fs::remove_all(root);
    for (const char* name : {"a", "b", "c"}) {
        fs::create_directories(root / name);
        auto prefs = engine::Prefs::open(root / name / "prefs.db");
        prefs->setInt("GUIDE", 1);
        prefs->setFloat("Map1Money", std::string(name) == "c" ? 4321.f : 1234.f);
    }
    const std::string a = DigestOfRun(root / "a");
    EXPECT_EQ(a.size(), 16u);
    EXPECT_EQ(DigestOfRun(root / "b"), a);
    EXPECT_NE(DigestOfRun(root / "c"), a);
}

}  // namespace
