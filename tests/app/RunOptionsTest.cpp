/*
 * Pins down how the command line is parsed: which values are read, which defaults remain and which
 * lines are refused. Parse takes the arguments without the program name and returns a result that
 * tests false on failure, with the reason left in the error string. The tests go from plain values
 * to window options and then to a table of refused lines.
 */
#include "app/RunOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(RunOptionsTest, ValuesAreReadAndDefaultsKept)
{
    std::string error;
    const auto options = app::RunOptions::Parse(
        {"--content", "c", "--save", "s", "--language", "ChineseTraditional", "--seed", "42", "--seconds", "2.5",
         "--script", "-", "--status"},
        error);
    ASSERT_TRUE(options) << error;
    // A lone dash is taken as the value of --script, not as an option of its own.
    EXPECT_EQ(options->script, "-");
    EXPECT_TRUE(options->status);
    EXPECT_EQ(options->content, "c");
    EXPECT_EQ(options->save, "s");
    EXPECT_EQ(options->language, "ChineseTraditional");
    EXPECT_EQ(options->seed, 42u);
    EXPECT_FLOAT_EQ(options->seconds, 2.5f);

    // An empty line is valid, so every option has to be optional.
    const auto defaults = app::RunOptions::Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->content, "content");
    EXPECT_EQ(defaults->language, "");
    EXPECT_FLOAT_EQ(defaults->seconds, 10.f);
    // Absent has to differ from given: the script tests false here, while "-" above makes it set.
    EXPECT_FALSE(defaults->script);
    EXPECT_FALSE(defaults->status);
}

TEST(RunOptionsTest, WindowOptionsKeepEveryScreenshotInOrder)
{
    std::string error;
    const auto options = app::RunOptions::Parse(
        {"--window", "--headless-render", "--screenshot", "1.5:a.png", "--screenshot", "0:dir/b:c.png"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->window);
    EXPECT_TRUE(options->headlessRender);
    EXPECT_FALSE(options->secondsGiven);
    // An assertion, because the checks below index both entries and must not run on a shorter
    // list.
    ASSERT_EQ(options->screenshots.size(), 2u);
    EXPECT_FLOAT_EQ(options->screenshots[0].gameTime, 1.5f);
    EXPECT_EQ(options->screenshots[0].file, "a.png");
    EXPECT_FLOAT_EQ(options->screenshots[1].gameTime, 0.f);
    EXPECT_EQ(options->screenshots[1].file, "dir/b:c.png");  // only the first colon splits
    // The seconds value has a default of 10, so it cannot show by itself whether --seconds was on
    // the line; this flag does.
    EXPECT_TRUE(app::RunOptions::Parse({"--window", "--seconds", "3"}, error)->secondsGiven);
}

TEST(RunOptionsTest, BadLinesAreRefusedWithAReason)
{
    // Each case pairs a line with its exact message. The faults include numbers with a sign or
    // trailing letters, "inf", which standard float parsing accepts, and a screenshot lacking its
    // colon, its time or its file. Others are well-formed options refused for their combination:
    // --screenshot and --headless-render without --window, and --script with it.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--fast"}, "unknown option: --fast"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed takes a whole number, not -1"},
        {{"--seed", "12x"}, "--seed takes a whole number, not 12x"},
        {{"--seconds", "-3"}, "--seconds takes a number of seconds, not -3"},
        {{"--seconds", "inf"}, "--seconds takes a number of seconds, not inf"},
        {{"--window", "--screenshot", "1"}, "--screenshot takes SECONDS:FILE.png, not 1"},
        {{"--window", "--screenshot", "x:a.png"}, "--screenshot takes SECONDS:FILE.png, not x:a.png"},
        {{"--window", "--screenshot", "2:"}, "--screenshot takes SECONDS:FILE.png, not 2:"},
        {{"--screenshot", "1:a.png"}, "--screenshot needs --window"},
        {{"--headless-render"}, "--headless-render needs --window"},
        {{"--script"}, "--script needs a value"},
        {{"--window", "--script", "a.jsonl"}, "--script plays headless; it cannot be used with --window"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message left from the previous one cannot satisfy the
        // comparison.
        std::string error;
        // The first argument labels a failure, so no case may have an empty list.
        EXPECT_FALSE(app::RunOptions::Parse(c.args, error)) << c.args.front();
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
