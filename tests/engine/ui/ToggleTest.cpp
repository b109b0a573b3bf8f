/*
 * Checks toggles alone and in a group: which one is on after a tap or a set from code, and which
 * changes listeners hear, in what order. Most tests start from makeTabs(), whose listeners write
 * lines such as "T0 off" into `heard`, so one list shows the order across all three tabs.
 */
#include "UiFixture.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

class ToggleTest : public UiFixture {
protected:
    // Three tabs side by side in one group; the first starts on.
    void makeTabs(bool allowSwitchOff = false)
    {
        GameObject& bar = scene().createObject("Tabs", root);
        place(bar, {0, 0, 900, 100});
        group = &bar.addComponent<ToggleGroup>();
        group->setAllowSwitchOff(allowSwitchOff);
        for (int i = 0; i < 3; ++i) {
            GameObject& o = box(fmt::format("T{}", i), {300.f * i, 0, 300, 100}, &bar);
            Toggle& t = o.addComponent<Toggle>();
            // The state is set before the toggle joins the group, so the group never meets two
            // tabs that are on.
            t.setIsOnWithoutNotify(i == 0);
            t.setGroup(group);
            t.onValueChanged().addListener([this, i](bool on) { heard.push_back(fmt::format("T{} {}", i, on ? "on" : "off")); });
            tabs.push_back(&t);
        }
        // Lets the group start. The listeners are already attached, but with one tab on there is
        // nothing to correct, so `heard` stays empty.
        frames(1);
    }
    // Taps the middle of a tab: x 150, 450 or 750, halfway up its 100 units.
    void tapTab(int i) { tap({300.f * i + 150.f, 50.f}); }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> tabs;
    std::vector<std::string> heard;
};

TEST_F(ToggleTest, OldTabSwitchesOffBeforeTheNewOneSwitchesOn)
{
    makeTabs();
    tapTab(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"T0 off", "T2 on"}));
    EXPECT_EQ(group->activeToggles(), (std::vector<Toggle*>{tabs[2]}));
}

TEST_F(ToggleTest, LastTabOnStaysOnUnlessTheGroupAllowsSwitchingOff)
{
    makeTabs();
    // Tapping the tab that is on would switch it off and leave none, so the group refuses without
    // an off and on pair being heard.
    tapTab(0);
    EXPECT_TRUE(tabs[0]->isOn());
    EXPECT_TRUE(heard.empty()) << "nothing changed, nothing heard";
}

TEST_F(ToggleTest, GroupThatAllowsSwitchingOffLetsTheLastOneGo)
{
    makeTabs(true);
    tapTab(0);
    EXPECT_FALSE(group->anyTogglesOn());
    EXPECT_EQ(heard, (std::vector<std::string>{"T0 off"}));
}

TEST_F(ToggleTest, CodeSetsAreHeardOnlyWhenTheValueChanges)
{
    makeTabs();
    tabs[0]->setIsOn(true);
    EXPECT_TRUE(heard.empty());
    // The silence covers the whole switch: T0 goes off because of this call, and its listener is
    // not told either.
    tabs[1]->setIsOnWithoutNotify(true);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(tabs[0]->isOn()) << "the group still keeps one on";
    // T1 is the one to go off here, which shows that the silent set did reach the group.
    tabs[2]->setIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"T1 off", "T2 on"}));
}

TEST_F(ToggleTest, GroupWithNoneOnSwitchesTheFirstOnAtStart)
{
    GameObject& bar = scene().createObject("Tabs", root);
    auto& g = bar.addComponent<ToggleGroup>();
    std::vector<Toggle*> ts;
    for (int i = 0; i < 2; ++i) {
        Toggle& t = scene().createObject("T", &bar).addComponent<Toggle>();
        // A new toggle is on, so both are switched off first to leave the group with none.
        t.setIsOnWithoutNotify(false);
        t.setGroup(&g);
        ts.push_back(&t);
    }
    frames(1);
    EXPECT_TRUE(ts[0]->isOn());
    EXPECT_FALSE(ts[1]->isOn());
}

TEST_F(ToggleTest, ToggleOutsideAGroupFlipsAndShowsItsMark)
{
    GameObject& o = box("Music", {0, 0, 100, 100});
    Toggle& t = o.addComponent<Toggle>();
    GameObject& mark = box("Check", {0, 0, 100, 100}, &o);
    // The mark covers the whole box; as no raycast target it leaves the taps to the toggle's own
    // image.
    mark.getComponent<Image>()->setRaycastTarget(false);
    t.setGraphic(mark.getComponent<Image>());
    std::vector<bool> values;
    t.onValueChanged().addListener([&](bool on) { values.push_back(on); });
    tap({50, 50});
    tap({50, 50});
    // The toggle starts on, so the first tap gives false and the second brings it, and its mark,
    // back.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    EXPECT_TRUE(mark.getComponent<Image>()->enabled());
    t.setInteractable(false);
    // Once not interactable, the toggle ignores the tap and the count stays at two.
    tap({50, 50});
    EXPECT_EQ(values.size(), 2u);
}

}  // namespace
}  // namespace uitest
