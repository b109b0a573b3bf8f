/*
 * Checks the object that bundles clock, random numbers, prefs, analytics, device and content
 * files, and the process-wide pointer to the current one. Platforms are built from settings with
 * files in a temporary folder, or through ScopedPlatform, which makes itself current and hands
 * back to the previous one when its scope ends.
 */
#include "engine/platform/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedPlatform.h"
#include "engine/platform/SystemClock.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

using engine::DateTime;
using engine::LogCapture;
using engine::LogLevel;
using engine::Platform;
using engine::PlatformSettings;
using engine::ScopedPlatform;
using platform_tests::TempFolder;

namespace {

TEST(Platform, ReadContentTextStaysInsideTheContentFolder) {
    TempFolder folder;
    const auto content = folder / "content";
    std::filesystem::create_directories(content / "GameData");
    std::ofstream(content / "GameData" / "Config.json") << "{\"a\": 1}\n";
    // The file really exists, so a failed read of it below is a refusal and not just a missing
    // file.
    std::ofstream(folder / "outside.txt") << "private";

    const Platform platform(PlatformSettings{.contentRoot = content});
    EXPECT_EQ(platform.readContentText("GameData/Config.json"), "{\"a\": 1}\n");
    EXPECT_EQ(platform.readContentText("./GameData/Config.json"), "{\"a\": 1}\n");

    const std::string outside = (folder / "outside.txt").string();
    // Checking only the start of a path is not enough: one entry enters GameData before climbing
    // out. Absolute paths matter because joining one to a folder with std::filesystem drops the
    // folder.
    const std::string refused[] = {"../x", "../outside.txt", "GameData/../../outside.txt", "..", outside, "/etc/passwd", ""};
    for (const std::string& path : refused) {
        // A new capture for each path, so every refusal has to log its own error.
        LogCapture log;
        EXPECT_FALSE(platform.readContentText(path)) << path;
        EXPECT_TRUE(log.contains(LogLevel::Error, "refused")) << path;
    }

    LogCapture log;
    EXPECT_FALSE(platform.readContentText("GameData/Missing.json"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Missing.json"));
}

TEST(Platform, CurrentIsExplicitAndNeverDangles) {
    Platform* const before = Platform::currentOrNull();
    Platform::setCurrent(nullptr);
    EXPECT_FALSE(Platform::hasCurrent());
    EXPECT_THROW(Platform::current(), std::logic_error);
    {
        Platform platform;
        Platform::setCurrent(&platform);
        EXPECT_EQ(&Platform::current(), &platform);
        {
            ScopedPlatform inner;
            EXPECT_EQ(&Platform::current(), &*inner);
        }
        EXPECT_EQ(&Platform::current(), &platform);  // the scoped one hands back
    }
    EXPECT_FALSE(Platform::hasCurrent());  // a destroyed platform is no longer current
    // Puts back whatever was current before, so that later tests find it unchanged.
    Platform::setCurrent(before);
}

TEST(Platform, ScopedPlatformIsTheTestSetUp) {
    ScopedPlatform platform;
    EXPECT_EQ(platform->clock().now(), (DateTime{2026, 1, 1, 12, 0, 0, 0}));
    platform.clock().advance(90.5);
    // 90.5 s after noon is 12:01:30.500.
    EXPECT_EQ(platform->clock().now(), (DateTime{2026, 1, 1, 12, 1, 30, 500}));
    // Both sides draw their first number, so they agree only if the scoped platform seeds its
    // generator with 1 and has drawn nothing yet.
    EXPECT_EQ(platform->random().next(), engine::Random(1).next());
    EXPECT_TRUE(platform->prefs().file().empty());
    EXPECT_TRUE(platform->analytics().file().empty());
    EXPECT_EQ(platform->device().systemLanguage(), "English");

    platform->setClock(std::make_unique<engine::SystemClock>());
    // platform.clock() hands out the clock that can be advanced by hand. With another kind
    // installed it must throw instead of treating that one as its own.
    EXPECT_THROW(platform.clock(), std::logic_error);
}

TEST(Platform, FilesLiveInTheDataFolder) {
    TempFolder folder;
    const auto data = folder / "save";
    {
        Platform platform(PlatformSettings{.dataFolder = data,
                                           .prefsFile = "prefs.db",
                                           .seed = 5,
                                           .language = "ChineseSimplified",
                                           .analyticsFile = "analytics.jsonl"});
        platform.prefs().setInt("Diamond", 30);
        platform.analytics().track("af_login");
        EXPECT_EQ(platform.device().systemLanguage(), "ChineseSimplified");
    }
    EXPECT_TRUE(std::filesystem::exists(data / "analytics.jsonl"));
    // The first platform is gone by now, so the value read below can only come from the file.
    Platform again(PlatformSettings{.dataFolder = data, .prefsFile = "prefs.db"});
    EXPECT_EQ(again.prefs().file(), data / "prefs.db");
    EXPECT_EQ(again.prefs().getInt("Diamond"), 30);
}

}  // namespace
