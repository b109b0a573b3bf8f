// The map events as the map trees place them, in the real game on the real content.
#include "ui/UiGame.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/WorldText.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "data/DataManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "stations/CameraControl.h"
#include "stations/events/Fountain.h"
#include "stations/events/GodMan.h"
#include "stations/events/Lion.h"
#include "stations/events/LockAnim.h"
#include "stations/events/SaleMachine.h"
#include "stations/events/SpeedUpObj.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using uitest::UiGame;

template <class T>
T* Find()
{
    return engine::Engine::current().scene().findObjectOfType<T>(true);
}

// The lock text of every marker that shows its lock, by facility.
std::map<std::string, std::string> Locks()
{
    std::map<std::string, std::string> out;
    for (LockAnim* marker : engine::Engine::current().scene().findObjectsOfType<LockAnim>(true)) {
        if (!marker->gameObject().activeInHierarchy() || !marker->objLock || !marker->objLock->activeSelf()) continue;
        out[marker->Building->gameObject().name()] = marker->objLock->getComponentInChildren<engine::WorldText>(true)->text();
    }
    return out;
}

TEST(EventsOnMapsTest, EveryMapHasItsEventsWiredFromTheTrees)
{
    for (int map = 0; map < 3; ++map) {
        UiGame game(UiGame::Options{.stored = {{"SceneId", map}}});
        ASSERT_TRUE(game.RunToMainScreen()) << map;
        game.Tick(5);
        GodMan* god = Find<GodMan>();
        ASSERT_NE(god, nullptr) << map;
        EXPECT_TRUE(god->objTips && god->objCd && god->objCloud && god->psMoney && god->_text && god->_anim) << map;
        EXPECT_EQ(god->Cd, 180) << map;
        EXPECT_FLOAT_EQ(god->data.RewardNumber, GF::DataManager::Instance().GetNormalEventData("3")->RewardNumber);
        SaleMachine* machine = Find<SaleMachine>();
        ASSERT_NE(machine, nullptr) << map;
        EXPECT_TRUE(machine->objMachine && machine->transMoney && machine->moneyEft && machine->txtMoney) << map;
        EXPECT_NE(Find<Lion>(), nullptr) << map;
        EXPECT_NE(Find<Fountain>(), nullptr) << map;
        SpeedUpObj* arrows = Find<SpeedUpObj>();
        ASSERT_NE(arrows, nullptr) << map;
        EXPECT_TRUE(arrows->_renderer) << map;
        EXPECT_FALSE(Locks().empty()) << map << ": facilities wait for stars on a new school";
    }
}

// A new school on map 1 has no star: the closed course needs one, the road course two, subject
// four and the garage three. A star gained opens only what it reaches.
TEST(EventsOnMapsTest, FacilityMarkersShowTheStarsTheyNeedAndOpenWithTheStar)
{
    UiGame game(UiGame::Options{});
    ASSERT_TRUE(game.RunToMainScreen());
    game.Tick(3);
    const std::map<std::string, std::string> locked{
        {"M1kemu2", "1★"}, {"M1kemu3", "2★"}, {"M1kemu4", "3★"}, {"M1weixiuchang", "3★"}};
    EXPECT_EQ(Locks(), locked);
    game.Manager().SetStarCount(2);
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::StarUp);
    const std::map<std::string, std::string> still{{"M1kemu4", "3★"}, {"M1weixiuchang", "3★"}};
    EXPECT_EQ(Locks(), still);
}

// The vending machine on map 1 through the map camera: with a star it fills on real time and a
// player's tap after a minute collects it.
TEST(EventsOnMapsTest, TheVendingMachinePaysATapThroughTheMapCamera)
{
    UiGame game(UiGame::Options{});
    ASSERT_TRUE(game.RunToMainScreen());
    game.Manager().SetStarCount(1);
    SaleMachine* machine = Find<SaleMachine>();
    ASSERT_NE(machine, nullptr);
    CameraControl* rig = Find<CameraControl>();
    ASSERT_NE(rig, nullptr);
    const engine::Vector3 at = machine->transform().position();
    rig->transform().setPosition({at.x, rig->transform().position().y, at.z});
    game.Engine().time().setTimeScale(2.f);
    game.RunFor(61.f);
    EXPECT_TRUE(machine->transMoney->activeSelf());
    const int gain = GF::Map::Instance->GetTotalGain(1);
    const float before = game.Manager().Money();
    const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(machine->objMachine->transform().position());
    game.Engine().input().pressPointer(0, {s.x, s.y});
    game.Tick();
    game.Engine().input().releasePointer(0, {s.x, s.y});
    game.Tick();
    const float expected = SaleMachine::Payout(61.f, gain);
    EXPECT_NEAR(game.Manager().Money() - before, expected, expected * 0.01f + 0.01f) << "gain " << gain;
    EXPECT_FALSE(machine->transMoney->activeSelf());
}

}  // namespace
