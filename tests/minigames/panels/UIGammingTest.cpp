/*
 * Checks the level HUD against the state it shows and changes. The controller built by the level
 * holds the lives and the direction; the HUD copies the first onto its toggles and sets the second
 * through its lever.
 */
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "minigames/driving/GameControl.h"
#include "tests/minigames/panels/MiniGameLevelFixture.h"

namespace minigametest {
namespace {

class UIGammingTest : public MiniGameLevelTest {
protected:
    static std::vector<bool> Lives(const UIGamming& hud)
    {
        std::vector<bool> on;
        for (const auto& life : hud.bloodObj) on.push_back(life->isOn());
        return on;
    }
};

TEST_F(UIGammingTest, LivesFollowTheControllerAndTheLeverSwitchesGear)
{
    Enter(kDriving, 1);
    // The driving root's own controller, which built the level.
    ASSERT_NE(GameControl::Instance.get(), nullptr);
    GameControl& control = *GameControl::Instance.get();
    UIGamming& hud = *UIGamming::Instance.get();
    ASSERT_EQ(hud.bloodObj.size(), 3u);
    EXPECT_TRUE(hud.objType1->activeSelf());
    // Writing the field alone is not relied on to move the toggles, so the refresh is called; one
    // life leaves the first of three on.
    control.curBlood = 1;
    hud.RefreshBlood();
    EXPECT_EQ(Lives(hud), (std::vector<bool>{true, false, false}));

    // Each call flips the lever: first down to -80 with direction -1, then up to 80 with 1.
    const float lever[] = {-80.f, 80.f};
    for (const float y : lever) {
        hud.ChoseDorR();
        game->RunFor(0.2f);
        EXPECT_EQ(control.dir, y > 0 ? 1 : -1);
        EXPECT_FLOAT_EQ(hud.DRTrans->gameObject().transform().localPosition().y, y);
    }
    // One vibration for each switch.
    EXPECT_EQ(game->Engine().platform().device().vibrationCount(), 2);
}

TEST_F(UIGammingTest, TheBulldozersHudHidesTheDrivingParts)
{
    Enter(kBulldozer, 1);
    EXPECT_FALSE(UIGamming::Instance->objType1->activeSelf());
    EXPECT_EQ(UIGamming::Instance->gameType, kBulldozer);
}

}  // namespace
}  // namespace minigametest
