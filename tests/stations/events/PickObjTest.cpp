// The lost item of the find-item event on map 1 of the real game, tapped through the engine's
// world taps.
#include "MapEventGame.h"

#include "data/DataManager.h"
#include "engine/core/Scene.h"
#include "stations/events/PickObj.h"
#include "ui/events/NpcEventItem.h"
#include "ui/events/UIPickUp.h"

#include <gtest/gtest.h>

namespace {

using uitest::UiGame;

// The game runs to the map in the constructor, where a fatal assertion cannot be used, so the
// outcome is kept in started and each test asserts it before touching the map.
class PickObjTest : public ::testing::Test {
protected:
    PickObjTest() : game(eventtest::MapOptions()) { started = eventtest::RunToMap(game); }

    // An event accepted: its item is on the map.
    PickObj* Search()
    {
        // Null means either that the data offered no find event or that no item stands on the map
        // a frame after the start. The copy in event lets a test compare the item with what was
        // asked for.
        const std::optional<GF::FindEventData> data = GF::DataManager::Instance().GetFindEventData();
        if (!data) return nullptr;
        event = *data;
        NpcEventItem::ShowEvent(event);
        NpcEventItem::EventStart();
        game.Tick();
        return game.Engine().scene().findObjectOfType<PickObj>();
    }
    static bool PickUpOpen() { return UiGame::Panel<UIPickUp>(EUITYPE::UIPickUp) != nullptr; }

    UiGame game;
    bool started = false;
    GF::FindEventData event;
};

TEST_F(PickObjTest, BeforeTheTutorialATapDoesNothingAfterItItEndsTheEventAndOpensThePickUp)
{
    ASSERT_TRUE(started);
    PickObj* pick = Search();
    ASSERT_NE(pick, nullptr);
    engine::GameObject* item = pick->gameObject().parent();
    ASSERT_EQ(item, NpcEventItem::obj.get());
    EXPECT_EQ(item->transform().position(), event.Pos);
    EXPECT_EQ(pick->data.ItemData.ResName, event.ItemData.ResName);

    // Turns false once the item is destroyed, which the raw pointers item and pick cannot show;
    // neither may be used after the second tap.
    const engine::Ref<engine::GameObject> lost(item);
    eventtest::TapOn(game, pick->gameObject());
    EXPECT_TRUE(NpcEventItem::isShow);
    EXPECT_FALSE(PickUpOpen());

    game.Prefs().setInt("FindEventGuide", 1);
    eventtest::TapOn(game, pick->gameObject());
    EXPECT_FALSE(NpcEventItem::isShow);
    EXPECT_FALSE(lost);
    UIPickUp* popup = UiGame::Panel<UIPickUp>(EUITYPE::UIPickUp);
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->data.Gain, event.Gain);
}

TEST_F(PickObjTest, AnItemWhoseLifetimeEndsGoesWhileTheEventGoesOn)
{
    ASSERT_TRUE(started);
    game.Prefs().setInt("FindEventGuide", 1);
    // The row is shared data, so the shipped value is put back at the end. Parameter4 is the
    // item's lifetime in seconds, shortened before Search places the item.
    GF::AdsParameter* row = GF::DataManager::Instance().GetAdsParameter(8);
    ASSERT_NE(row, nullptr);
    const float shipped = row->Parameter4;
    row->Parameter4 = 3.f;
    PickObj* pick = Search();
    ASSERT_NE(pick, nullptr);
    const engine::Ref<engine::GameObject> lost(pick->gameObject().parent());
    game.Engine().time().setTimeScale(2.f);  // game time: 3 s pass in 1.5 s
    // At double speed 1.4 s are 2.8 s of game time, just short of the 3 s; 0.2 s more make 3.2 s.
    game.RunFor(1.4f);
    EXPECT_TRUE(lost);
    game.RunFor(0.2f);
    EXPECT_FALSE(lost);
    // Unlike a pick-up, which clears isShow, an expired item leaves the event and its tween
    // running.
    EXPECT_TRUE(NpcEventItem::isShow);
    EXPECT_TRUE(NpcEventItem::tweener.isActive());
    row->Parameter4 = shipped;
}

}  // namespace
