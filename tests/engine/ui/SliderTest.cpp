/*
 * Checks that a slider holds its value within its range, rounds it when asked, tells listeners
 * only of real changes, and sizes its fill to match. Values arrive either from setValue() or from
 * a pointer on the track, and `heard` gathers what the listener was told.
 */
#include "UiFixture.h"

#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

namespace uitest {
namespace {

class SliderTest : public UiFixture {
protected:
    // A 1000-unit track from x 40; the fill stretches inside it.
    Slider& makeSlider(float minValue, float maxValue, bool whole)
    {
        GameObject& o = box("UITop", {40, 500, 1000, 40});
        Slider& s = o.addComponent<Slider>();
        GameObject& fill = scene().createObject("Fill", &o);
        RectTransform& frt = RectTransform::require(fill);
        // With no size delta the fill's extent comes from its anchors alone, so its width is
        // exactly the slider's share of the track.
        frt.setSizeDelta({0, 0});
        s.setFillRect(&frt);
        s.setMinValue(minValue);
        s.setMaxValue(maxValue);
        s.setWholeNumbers(whole);
        // The known start at the minimum lets a test foresee which sets count as a change. The
        // listener is added afterwards, so none of this setup lands in `heard`.
        s.setValueWithoutNotify(minValue);
        s.onValueChanged().addListener([this](float v) { heard.push_back(v); });
        return s;
    }
    std::vector<float> heard;
};

struct SetCase {
    float minValue, maxValue;
    bool whole;
    float set;
    float expect;
};

class SliderSetTest : public SliderTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SliderSetTest, ValueIsHeldAndRounded)
{
    const SetCase& c = GetParam();
    Slider& s = makeSlider(c.minValue, c.maxValue, c.whole);
    s.setValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.expect);
    // A result equal to the minimum is where the slider already stands, so nothing may be heard:
    // -3 is held to 0 and 0.4 rounds to 0.
    const std::vector<float> once = c.expect == c.minValue ? std::vector<float>{} : std::vector<float>{c.expect};
    EXPECT_EQ(heard, once);
    s.setValue(c.set);
    EXPECT_EQ(heard, once) << "a repeat is not heard";
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderSetTest,
                         ::testing::Values(SetCase{0, 1, false, 0.25f, 0.25f}, SetCase{0, 1, false, 7, 1},
                                           SetCase{0, 1, false, -3, 0}, SetCase{0, 10, true, 3.6f, 4},
                                           SetCase{0, 10, true, 0.4f, 0}, SetCase{-5, 5, false, 2.5f, 2.5f}));

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer)
{
    Slider& s = makeSlider(0, 1, false);
    Input& in = engine->input();
    // The press alone sets the value, before any movement: (290 - 40) / 1000 = 0.25.
    in.pressPointer(0, {290, 520});  // a quarter along the track
    frames(1);
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    in.movePointer(0, {790, 520});
    frames(1);
    EXPECT_FLOAT_EQ(s.value(), 0.75f);
    in.movePointer(0, {2000, 520});  // past the end
    // Move and release arrive before the same frame; the last position must still count, held to
    // 1.
    in.releasePointer(0);
    frames(2);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.f}));
    EXPECT_EQ(s.fillRect()->anchorMax().x, 1.f);
}

TEST_F(SliderTest, FillFollowsTheValue)
{
    Slider& s = makeSlider(0, 4, true);
    // 1 on a range of 0 to 4 is a quarter, so the fill covers 250 of the 1000 units.
    s.setValue(1);
    EXPECT_FLOAT_EQ(s.fillRect()->anchorMax().x, 0.25f);
    EXPECT_NEAR(s.fillRect()->worldRect().width, 250.f, 0.01f);
}

}  // namespace
}  // namespace uitest
