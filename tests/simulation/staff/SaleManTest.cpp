/*
 * Checks that the cashier switches to the work clip on Work and returns to idle1 on PlayIdleAnim,
 * with no frame needed in between.
 */
#include "../FacilityFixture.h"

#include "engine/core/AnimationClip.h"
#include "engine/media/ClipPlayer.h"
#include "simulation/staff/SaleMan.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

using SaleManTest = FacilityTest;

TEST_F(SaleManTest, WorkPlaysTheWorkClipAndIdleGoesBack)
{
    engine::GameObject& model = scene().createObject("shouyinyuan1_2");
    engine::ClipPlayer& player = model.addComponent<engine::ClipPlayer>();
    // Both clips must be on the player before the cashier is set up, because InitData starts idle1
    // straight away.
    for (const char* clip : {"idle1", "usesomething"}) player.addClip(engine::AnimationClip{clip, 2.f, true, {}});
    SaleMan& cashier = model.addComponent<SaleMan>();
    frames(1);
    cashier.InitData(GF::StaffData{}, {"idle1"});
    EXPECT_EQ(player.currentClip(), "idle1");
    cashier.Work();
    EXPECT_EQ(player.currentClip(), "usesomething");
    cashier.PlayIdleAnim();
    EXPECT_EQ(player.currentClip(), "idle1");
}

}  // namespace
}  // namespace simtest
