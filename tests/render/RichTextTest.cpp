/*
 * Parses tagged strings into characters with a colour and a size, and checks the result through a
 * compact text form. A second test steps the UTF-8 decoder through sound and broken bytes.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Color;
using engine::RichText;

// Characters as text, each followed by its colour's red digit and its size when they change.
std::string describe(const std::vector<RichText::Character>& chars)
{
    std::string out;
    // No real character has these values, so the first one always gets its prefix.
    Color last{-1, -1, -1, -1};
    int lastSize = -1;
    for (const RichText::Character& c : chars) {
        if (c.colour != last || c.size != lastSize) {
            // Red from 0 to 1 becomes a digit from 0 to 9: white gives 9, black 0.
            out += "[" + std::to_string(int(c.colour.r * 9 + 0.5f)) + "," + std::to_string(c.size) + "]";
            last = c.colour;
            lastSize = c.size;
        }
        out += c.code < 0x80 ? std::string(1, char(c.code)) : "#";
    }
    return out;
}

TEST(RichTextTest, TagsSetColourAndSizeAndUnknownMarkupStaysText)
{
    const Color white = Color::white();
    const struct {
        const char* text;
        bool rich;
        const char* expected;
    } cases[] = {
        {"plain", true, "[9,14]plain"},
        {"<color=#000000>a</color>b", true, "[0,14]a[9,14]b"},
        {"<color=black><size=30>x</size>y</color>", true, "[0,30]x[0,14]y"},
        {"<color=#00000080>a", true, "[0,14]a"},
        {"<b>bold</b> <i>it</i>", true, "[9,14]bold it"},
        {"<color=nope>a</color>", true, "[9,14]<color=nope>a"},  // an unreadable colour is text; its close is popped
        {"<u>x</u> 1<2", true, "[9,14]<u>x</u> 1<2"},
        {"<b>x</b>", false, "[9,14]<b>x</b>"},
        {"驾<size=8>校</size>", true, "[9,14]#[9,8]#"},
    };
    // White and size 14 are the defaults, so untagged text reads [9,14] and a closed tag falls
    // back to it.
    for (const auto& c : cases) EXPECT_EQ(describe(RichText::parse(c.text, c.rich, white, 14)), c.expected) << c.text;
    // The tag's alpha multiplies the default one: 128/255 x 0.5 is about 0.251.
    EXPECT_NEAR(RichText::parse("<color=#ff000080>a", true, {1, 1, 1, 0.5f}, 14)[0].colour.a, 0.25f, 0.002f);
}

TEST(RichTextTest, DecodesUtf8AndReplacesBrokenSequences)
{
    const std::string text = "a\xE9\xA9\xBE\xC3";  // a, U+9A7E, a lead byte cut short
    // Each call moves it past what was read: 1, then 4, then 5. The broken byte is consumed too,
    // so a loop over the text comes to its end.
    std::size_t at = 0;
    EXPECT_EQ(RichText::decode(text, at), U'a');
    EXPECT_EQ(RichText::decode(text, at), U'\u9A7E');
    EXPECT_EQ(RichText::decode(text, at), U'\uFFFD');
    EXPECT_EQ(at, text.size());
}

}  // namespace
