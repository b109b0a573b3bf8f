// The repair side-bar button on the real main screen: out while the maintainer repairs cars,
// in when the last repair ends, and its tap to the car whose repair started first.
#include "OffersMoreGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "stations/cars/BreakableCar.h"
#include "ui/offers/RepairItem.h"

#include <string>
#include <vector>

namespace {

using offerstest::OffersMoreTest;

// The first object of every "MSG_MoveCamera" and its size.
class MoveCameraListener : public GF::MVC::ComponentEx {
public:
    std::vector<std::string> ListNotificationInterests() override { return {GF::MVC::MSG::MoveCamera}; }
    void HandleNotification(GF::MVC::INotification& n) override
    {
        const auto* param = n.Param();
        if (!param || param->size() != 2) return;
        const auto* obj = (*param)[0].asObject<engine::GameObject>();
        moves.push_back((obj ? obj->name() : "null") + "@" + (*param)[1].ToString());
    }
    std::vector<std::string> moves;
};

uitest::UiGame::Options Repairs()
{
    uitest::UiGame::Options options;
    options.stored = {{"GuideRepair", 1}, {"CarGuide", 1}};
    return options;
}

class RepairItemTest : public OffersMoreTest {
protected:
    RepairItemTest() : OffersMoreTest(Repairs())
    {
        if (started) listener = &game.Engine().scene().createObject("Listener").addComponent<MoveCameraListener>();
    }
    RepairItem* Item() const
    {
        UIMain* main = uitest::UiGame::Main();
        return main ? main->gameObject().getComponentInChildren<RepairItem>(true) : nullptr;
    }
    engine::GameObject& Holder() { return *Item()->gameObject().parent(); }
    float X() { return Item()->transform().localPosition().x; }
    std::vector<BreakableCar*> Cars() { return game.Engine().scene().findObjectsOfType<BreakableCar>(true); }
    // What the maintainer does when he reaches a broken car.
    void StartRepair(BreakableCar& car, float seconds)
    {
        car.Repairing(seconds, nullptr);
        game.Manager().DoRepairAction(&car.gameObject());
    }

    MoveCameraListener* listener = nullptr;
};

TEST_F(RepairItemTest, StaysOutUntilEveryRepairHasEndedAndATapGoesToTheOldestRepair)
{
    ASSERT_TRUE(started);
    ASSERT_NE(Item(), nullptr);
    EXPECT_FALSE(Holder().activeSelf());
    const std::vector<BreakableCar*> cars = Cars();
    ASSERT_GE(cars.size(), 2u);
    BreakableCar& first = *cars[0];
    BreakableCar& second = *cars[1];
    const float hidden = X();

    StartRepair(first, 3.f);
    EXPECT_TRUE(Holder().activeSelf());
    game.RunFor(0.05f);
    StartRepair(second, 6.f);
    game.RunFor(0.3f);
    EXPECT_NEAR(X(), hidden + SideBarSlide::kEventDistance, 0.01f) << "one slide for two repairs";
    Item()->OnClick();
    // The first repair ends on its own countdown; the button stays for the second.
    ASSERT_TRUE(game.RunUntil([&first] { return !first.IsCountingDown(); }, 10.f));
    game.RunFor(0.3f);
    EXPECT_TRUE(Item()->isShow);
    Item()->OnClick();
    second.RepairByAds();
    EXPECT_FALSE(Item()->isShow);
    EXPECT_TRUE(Holder().activeSelf()) << "still sliding out";
    Item()->OnClick();  // nothing under repair
    game.RunFor(0.3f);
    EXPECT_FALSE(Holder().activeSelf());
    EXPECT_NEAR(X(), hidden, 0.01f);
    EXPECT_EQ(listener->moves, (std::vector<std::string>{first.gameObject().name() + "@30",
                                                         second.gameObject().name() + "@30"}));
}

TEST_F(RepairItemTest, ARepairThatEndsUnannouncedLeavesTheButtonWhereItIs)
{
    ASSERT_TRUE(started);
    const std::vector<BreakableCar*> cars = Cars();
    ASSERT_GE(cars.size(), 2u);
    // Ended without the button out: it stays in.
    cars[0]->Repairing(2.f, nullptr);
    cars[0]->RepairByAds();
    game.RunFor(0.3f);
    EXPECT_FALSE(Item()->isShow);
    EXPECT_FALSE(Holder().activeSelf());
    // One announced repair out, another car ending a repair never announced: still out.
    StartRepair(*cars[1], 5.f);
    game.Manager().RepairdAction(&cars[0]->gameObject());
    game.RunFor(0.3f);
    EXPECT_TRUE(Item()->isShow);
    EXPECT_TRUE(Holder().activeSelf());
}

TEST_F(RepairItemTest, TheButtonOfAClosedScreenLeavesTheManagersLists)
{
    ASSERT_TRUE(started);
    GameManager& manager = game.Manager();
    const std::size_t starts = manager.DoRepair.size();
    const std::size_t ends = manager.Repaird.size();
    UIManager::Instance->CloseUI(EUITYPE::UIMain);
    game.Tick();
    EXPECT_EQ(manager.DoRepair.size(), starts - 1);
    EXPECT_EQ(manager.Repaird.size(), ends - 1);
    const std::vector<BreakableCar*> cars = Cars();
    ASSERT_FALSE(cars.empty());
    StartRepair(*cars[0], 1.f);  // no button to reach: nothing happens
    cars[0]->RepairByAds();
}

}  // namespace
