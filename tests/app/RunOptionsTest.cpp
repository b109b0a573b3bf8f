#include "app/RunOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(RunOptionsTest, ValuesAreReadAndDefaultsKept)
{
    std::string error;
    const auto options = app::RunOptions::Parse(
        {"--content", "c", "--save", "s", "--language", "ChineseTraditional", "--seed", "42", "--seconds", "2.5"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->content, "c");
    EXPECT_EQ(options->save, "s");
    EXPECT_EQ(options->language, "ChineseTraditional");
    EXPECT_EQ(options->seed, 42u);
    EXPECT_FLOAT_EQ(options->seconds, 2.5f);

    const auto defaults = app::RunOptions::Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->content, "content");
    EXPECT_EQ(defaults->language, "");
    EXPECT_FLOAT_EQ(defaults->seconds, 10.f);
}

TEST(RunOptionsTest, BadLinesAreRefusedWithAReason)
{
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
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::RunOptions::Parse(c.args, error)) << c.args.front();
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
