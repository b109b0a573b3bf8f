// The god-of-wealth tap panel from its template, over the real main screen.
#include "ui/UiGame.h"

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/bus/MSG.h"
#include "ui/events/UIGodMan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using uitest::UiGame;

class ClickListener : public GF::MVC::ComponentEx {
public:
    std::vector<std::string> ListNotificationInterests() override { return {GF::MVC::MSG::ClickGodMan}; }
    void HandleNotification(GF::MVC::INotification&) override { ++count; }
    int count = 0;
};

// Taps at game times (s) and the messages sent and tip shown after each: at most one message
// per 0.5 s of game time; the tip goes with the third tap.
TEST(UIGodManTest, TapsSendAtMostOneThrowEveryHalfSecondAndTheTipGoesAfterTheThird)
{
    UiGame game(UiGame::Options{});
    ASSERT_TRUE(game.RunToMainScreen());
    ASSERT_TRUE(game.RunUntil([] { return UiGame::Loading() == nullptr; }, 30.f));
    ClickListener& listener = game.Engine().scene().createObject("listener").addComponent<ClickListener>();
    auto* panel = dynamic_cast<UIGodMan*>(&UIManager::Instance->OpenUI(EUITYPE::UIGodMan));
    ASSERT_NE(panel, nullptr);
    game.Tick();
    engine::Button* button = panel->gameObject().findChild("btnClick")->getComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    struct Step {
        float wait;
        int sent;
        bool tip;
    };
    const Step steps[] = {{0.f, 1, true}, {0.1f, 1, true}, {0.1f, 1, false}, {0.35f, 2, false}, {0.2f, 2, false}, {0.4f, 3, false}};
    int i = 0;
    for (const Step& s : steps) {
        game.RunFor(s.wait);
        const engine::ClickResult r = game.Engine().events().click(button->gameObject());
        ASSERT_TRUE(r) << r.detail;
        EXPECT_EQ(listener.count, s.sent) << "tap " << i;
        EXPECT_EQ(panel->objTips->activeSelf(), s.tip) << "tap " << i;
        ++i;
    }
    EXPECT_EQ(panel->clickTimes, 6);
    // At double speed the half second is of game time.
    game.Engine().time().setTimeScale(2.f);
    game.RunFor(0.3f);
    game.Engine().events().click(button->gameObject());
    EXPECT_EQ(listener.count, 4);
}

}  // namespace
