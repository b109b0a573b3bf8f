// The event guides on the real game: the lucky mail box's first panel opened by the hand, and the
// first find-item event, offered and picked up through the hand.
#include "LaterGuideGame.h"

#include "data/DataManager.h"
#include "engine/ui/Canvas.h"
#include "stations/events/AdsBoxItem.h"
#include "stations/events/PickObj.h"
#include "ui/events/NpcEventItem.h"
#include "ui/events/UIAdsBox.h"
#include "ui/events/UINpcEvent.h"
#include "ui/events/UIPickUp.h"

namespace {

using guidetest::LaterGuideTest;

TEST_F(LaterGuideTest, TheMailBoxGuideOpensItsFirstPanelAndExplainsItOnceClosed)
{
    ASSERT_TRUE(started);
    AdsBoxItem* box = AdsBoxItem::Instance.get();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(Request(252, &box->gameObject()), nullptr);
    EXPECT_EQ(Guide()->car.get(), &box->gameObject());
    EXPECT_FALSE(Guide()->needReserCamera);
    EXPECT_EQ(WrittenText(), Text("130022"));
    EXPECT_FALSE(game.Prefs().hasKey("AdsBoxGuide"));
    Next();
    TapHand();
    EXPECT_EQ(game.Prefs().getInt("AdsBoxGuide", 0), 1);
    ASSERT_NE(Shown<UIAdsBox>(EUITYPE::UIAdsBox), nullptr);
    // The reward text waits for the player to close that panel.
    game.RunFor(1.f);
    EXPECT_FALSE(Guide()->canNext);
    UIManager::Instance->CloseUI(EUITYPE::UIAdsBox);
    EXPECT_EQ(WrittenText(), Text("130023"));
    Next();
    EXPECT_TRUE(GuideGone());
}

// The hand's spot over the focused mail box is given in the reference canvas: on any screen it
// keeps its place relative to the screen's height, as the framing of the map does.
TEST_F(LaterGuideTest, TheMailBoxHandKeepsItsSpotAtAnyScreenSize)
{
    ASSERT_TRUE(started);
    const engine::Vector2 screens[] = {{1080.f, 1920.f}, {720.f, 1280.f}, {1440.f, 3120.f}};
    for (const engine::Vector2 screen : screens) {
        SCOPED_TRACE(screen.y);
        engine::Canvas::setScreenSize(screen);
        game.Prefs().deleteKey("AdsBoxGuide");
        ASSERT_NE(Request(252, &AdsBoxItem::Instance->gameObject()), nullptr);
        Next();
        ASSERT_TRUE(game.RunUntil([] { return Hand() != nullptr; }, 2.f));
        game.RunFor(0.6f);  // past the step's second placing
        const engine::Vector3 hand = Hand()->transform().position();
        EXPECT_NEAR(hand.x, screen.x / 2.f, 0.5f);
        EXPECT_NEAR(hand.y, screen.y / 2.f + 250.f * screen.y / 1920.f, 0.5f);
        TapHand();
        UIManager::Instance->CloseUI(EUITYPE::UIAdsBox);
        Next();
        ASSERT_TRUE(GuideGone());
    }
}

class FindEventGuideTest : public LaterGuideTest {
protected:
    int Items() { return static_cast<int>(game.Engine().scene().findObjectsOfType<PickObj>().size()); }
};

TEST_F(FindEventGuideTest, TheFirstFindItemEventIsOfferedAndPickedUpThroughTheHand)
{
    ASSERT_TRUE(started);
    const auto event = GF::DataManager::Instance().GetFindEventData();
    ASSERT_TRUE(event.has_value());
    // The side button slides in and, with no "FindEventGuide", asks for guide 253 itself.
    NpcEventItem::ShowEvent(*event);
    ASSERT_TRUE(game.RunUntil([] { return Guide() != nullptr; }, 3.f));
    EXPECT_EQ(Guide()->GuideType, 253);
    EXPECT_EQ(WrittenText(), Text("130018"));
    Next();
    EXPECT_TRUE(HandOn(NpcEventItem::btn.get()));
    TapHand();
    UINpcEvent* offer = Shown<UINpcEvent>(EUITYPE::UINpcEvent);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(GuideGone());
    EXPECT_FALSE(game.Prefs().hasKey("FindEventGuide"));  // 253 stores nothing

    // Accepting asks for 254, which waits for the item and focuses it.
    game.RunFor(0.4f);
    offer->OnGetClick();
    ASSERT_TRUE(game.RunUntil([] { return Guide() != nullptr; }, 3.f));
    EXPECT_EQ(Guide()->GuideType, 254);
    EXPECT_EQ(Items(), 1);
    EXPECT_EQ(WrittenText(), Text("130019"));
    Next();
    TapHand();
    EXPECT_TRUE(GuideGone());
    EXPECT_EQ(game.Prefs().getInt("FindEventGuide", 0), 1);
    EXPECT_NE(Shown<UIPickUp>(EUITYPE::UIPickUp), nullptr);
    EXPECT_FALSE(NpcEventItem::isShow);
    game.Tick();
    EXPECT_EQ(Items(), 0);

    // The marker read: the next event slides in without a guide.
    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(EUITYPE::UIPickUp);
    game.RunFor(1.5f);
    NpcEventItem::ShowEvent(*event);
    game.RunFor(1.5f);
    EXPECT_TRUE(NpcEventItem::isShow);
    EXPECT_EQ(Guide(), nullptr);
}

// The search can end before its item is placed (the map goes, the event is abandoned): the guide
// that waits for the item ends instead of waiting for ever.
TEST_F(FindEventGuideTest, TheItemGuideEndsWhenTheEventEndsBeforeItsItemExists)
{
    ASSERT_TRUE(started);
    ASSERT_NE(Request(254), nullptr);
    EXPECT_TRUE(GuideGone());
    EXPECT_FALSE(MyClient::IsGuide);
    EXPECT_FALSE(game.Prefs().hasKey("FindEventGuide"));
}

}  // namespace
