/*
 * Checks the typewriter's text step by step without an engine, then runs the typewriter, fade and
 * fill tweens on real UI objects through engine time. The driver turns a number of written
 * characters into a prefix of the text; the tween moves that number from 0 to the driver's
 * distance.
 */
#include "UiFixture.h"

#include "engine/time/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypewriterDriver.h"
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

struct Typed {
    const char* name;
    const char* text;
    bool rich;
    // The first entry is the empty text, so a text of n written characters has n + 1 entries.
    std::vector<std::string> steps;  // after 0, 1, 2, ... characters
};

class TypewriterPrefixTest : public ::testing::TestWithParam<Typed> {};

TEST_P(TypewriterPrefixTest, WritesWholeCharactersAndWholeTags)
{
    const Typed& c = GetParam();
    TypewriterDriver d([](const std::string&) {}, c.text, c.rich);
    // Characters are counted, not bytes: the two Chinese ones take six bytes in UTF-8 but make a
    // distance of 2.
    EXPECT_EQ(d.distance(), float(c.steps.size() - 1)) << c.name;
    for (std::size_t i = 0; i < c.steps.size(); ++i) EXPECT_EQ(d.prefix(i), c.steps[i]) << c.name << " at " << i;
}

// A tag comes out together with the character after it: step 1 of the tagged case writes the
// opening tag and "3", step 2 the closing tag and "/".
INSTANTIATE_TEST_SUITE_P(
    Cases, TypewriterPrefixTest,
    ::testing::Values(Typed{"plain", "abc", true, {"", "a", "ab", "abc"}},
                      Typed{"chinese", "驾校", true, {"", "驾", "驾校"}},
                      Typed{"tagsTakeNoStep",
                            "<color=#35ba16>3</color>/5",
                            true,
                            {"", "<color=#35ba16>3", "<color=#35ba16>3</color>/", "<color=#35ba16>3</color>/5"}},
                      Typed{"tagsAsTextWhenRichIsOff", "<b>x", false, {"", "<", "<b", "<b>", "<b>x"}},
                      Typed{"lessThanIsNoTag", "1 < 2", true, {"", "1", "1 ", "1 <", "1 < ", "1 < 2"}}),
    [](const ::testing::TestParamInfo<Typed>& p) { return std::string(p.param.name); });

class UiTweensTest : public UiFixture {};

TEST_F(UiTweensTest, TypewriterWritesAtItsSpeed)
{
    Text& txt = box("Dialog", {0, 0, 800, 200}).addComponent<Text>();
    txt.setText("old");
    // Six characters show, so at 15 a second the text takes 0.4 seconds. Linear easing keeps time
    // and characters in proportion, so 0.2 seconds give exactly three.
    UiTweens::typewriter(txt, "欢迎<size=15>来到</size>驾校", 15.f).setEase(Ease::Linear);
    frames(1);  // starts: emptied
    EXPECT_EQ(txt.text(), "");
    engine->run(3.f / 15.f);
    EXPECT_EQ(txt.text(), "欢迎<size=15>来");
    // The extra 0.05 seconds carry the run safely past the end.
    engine->run(3.f / 15.f + 0.05f);
    EXPECT_EQ(txt.text(), "欢迎<size=15>来到</size>驾校");
}

TEST_F(UiTweensTest, FadesAndFillsReachTheirEndsAndDieWithTheirTarget)
{
    GameObject& panel = box("Panel", {0, 0, 100, 100});
    CanvasGroup& group = panel.addComponent<CanvasGroup>();
    Image& bar = *panel.getComponent<Image>();
    bar.setFillAmount(0);
    UiTweens::fade(group, 0.f, 0.25f);
    UiTweens::fillAmount(bar, 0.5f, 0.25f);
    // Far longer than the run, so it is still going when the panel is destroyed and cannot have
    // ended by itself.
    Tween lateFade = UiTweens::fade(bar, 0.f, 10.f);
    engine->run(0.4f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.5f);
    // The bar's own fade is only 0.4 of its 10 seconds in, so the near-zero alpha has to come from
    // the group.
    EXPECT_LT(bar.effectiveAlpha(), 0.01f) << "the group's alpha is inherited";
    // From here `group` and `bar` refer to destroyed components; only the tween handle may still
    // be asked.
    scene().destroy(panel);
    frames(1);
    EXPECT_FALSE(lateFade.isActive());
}

}  // namespace
}  // namespace uitest
