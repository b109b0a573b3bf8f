// The hub as a panel: it slides in, waits off screen while a level runs, and its close ends a
// task's run and leaves no hub behind.
#include "HubGame.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/MSG.h"

namespace {

using hubtest::HubGame;
using uitest::UiGame;

class HubPanelTest : public HubGame {};

TEST_F(HubPanelTest, TheBodySlidesInAndTheHubWaitsOffScreenWhileALevelRuns)
{
    ASSERT_TRUE(started);
    UIManager::Instance->OpenUI(EUITYPE::UIMiniGame);
    UIMiniGame& hub = *UIMiniGame::Instance.get();
    const float from = hub.transBg->transform().localPosition().y;
    EXPECT_FLOAT_EQ(from, -UIMiniGame::kSlide);
    game.Engine().time().setTimeScale(0.f);  // real time: the slide ignores the time scale
    Run(0.3f);
    game.Engine().time().setTimeScale(1.f);
    EXPECT_NEAR(hub.transBg->transform().localPosition().y, 0.f, 1e-3);

    hub.OnSTClick();
    hub.STItems[0]->Play();
    EXPECT_EQ(hub.transform().position(), (engine::Vector3{UIMiniGame::kOffScreen, UIMiniGame::kOffScreen, UIMiniGame::kOffScreen}));
    EXPECT_EQ(UIMiniGame::Instance.get(), &hub) << "it stays open";
    game.Manager().Back2Map();
    const auto& rect = *engine::RectTransform::of(hub.gameObject());
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{0.f, 0.f}));
    EXPECT_EQ(rect.sizeDelta(), (engine::Vector2{0.f, 0.f}));
    EXPECT_FLOAT_EQ(hub.transform().localPosition().z, 0.f);
}

TEST_F(HubPanelTest, ClosingEndsTheTaskAndTheHubsInstanceReadsNullOnceItIsGone)
{
    ASSERT_TRUE(started);
    game.Manager().IsTask = true;
    UIMiniGame& hub = OpenHub();
    const engine::Ref<UIMiniGame> ref(hub);
    hub.btnClose->onClick().invoke();
    hub.btnClose->onClick().invoke();  // a second tap while it slides out does nothing
    Run(0.1f);
    EXPECT_TRUE(game.Manager().IsTask) << "still closing";
    Run(0.3f);
    EXPECT_FALSE(game.Manager().IsTask);
    EXPECT_EQ(UiGame::Panel<UIMiniGame>(EUITYPE::UIMiniGame), nullptr);
    game.Tick();
    EXPECT_FALSE(ref);
    EXPECT_EQ(UIMiniGame::Instance.get(), nullptr);
    // The hub closed by a result panel ends the task as well.
    game.Manager().IsTask = true;
    OpenHub();
    CloseHub();
    EXPECT_FALSE(game.Manager().IsTask);
    EXPECT_EQ(UIMiniGame::Instance.get(), nullptr);

    // Nothing of the closed hub hears the bus or its buttons any more.
    UIMiniGame& again = OpenHub();
    const int hearts = again.hp;
    CloseHub();
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::BuyHp);
    EXPECT_EQ(Prefs().getInt("MGHP", 10), hearts);
}

}  // namespace
