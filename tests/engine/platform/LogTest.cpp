/*
 * Checks where log messages end up: on stderr by default, in the innermost LogCapture, or in a
 * custom sink, and that the minimum level drops messages before any sink sees them. Sink and level
 * are process-wide, so a test that changes the level puts it back for those that follow.
 */
#include "engine/platform/Log.h"
#include "engine/platform/LogCapture.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

namespace {

TEST(Log, DefaultSinkWritesOneLineWithTheLevel) {
    const LogLevel previous = Log::minimumLevel();
    Log::setSink(nullptr);
    Log::setMinimumLevel(LogLevel::Debug);
    testing::internal::CaptureStderr();
    // The line break inside the message must come out as a backslash and an n, so that one message
    // stays one line.
    Log::warning("first\nsecond");
    Log::error("third");
    const std::string written = testing::internal::GetCapturedStderr();
    Log::setMinimumLevel(previous);
    EXPECT_EQ(written, "[WARNING] first\\nsecond\n[ERROR] third\n");
}

TEST(Log, CaptureNestsAndRestores) {
    LogCapture outer;
    Log::info("to outer");
    {
        LogCapture inner;
        Log::debug("to inner");
        EXPECT_TRUE(inner.contains(LogLevel::Debug, "to inner"));
        EXPECT_FALSE(inner.contains("to outer"));
    }
    Log::error("to outer again");
    ASSERT_EQ(outer.lines().size(), 2u);
    EXPECT_EQ(outer.lines()[1], std::make_pair(LogLevel::Error, std::string("to outer again")));
    EXPECT_FALSE(outer.contains("to inner"));
}

TEST(Log, MinimumLevelFiltersBeforeTheSink) {
    std::vector<std::string> seen;
    const LogLevel previous = Log::minimumLevel();
    Log::setSink([&](LogLevel, std::string_view m) { seen.emplace_back(m); });
    Log::setMinimumLevel(LogLevel::Warning);
    Log::info("dropped");
    Log::warning("kept");
    Log::setMinimumLevel(previous);
    // The sink holds a reference to the local `seen`, so it has to be removed before the test
    // returns.
    Log::setSink(nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"kept"});
}

}  // namespace
