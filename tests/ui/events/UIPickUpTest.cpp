// The pick-up popup on the real game: half a minute's income, or five times that.
#include "EventPopupGame.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/events/UIPickUp.h"

#include <gtest/gtest.h>

namespace {

using uitest::UiGame;

TEST(UIPickUpTest, PaysTheGainOnceOrFiveTimesItThroughTheOffer)
{
    struct Case {
        bool offer;
        float paid;
    };
    const Case cases[] = {{false, 500.f}, {true, 2500.f}};
    for (const Case& c : cases) {
        // A fresh game for each case keeps the first payment and its closing popup out of the
        // second.
        UiGame game(eventtest::MapOptions());
        ASSERT_TRUE(eventtest::RunToMap(game));
        GF::FindEventData event;
        event.Gain = 500.f;
        auto& popup = dynamic_cast<UIPickUp&>(UIManager::Instance->OpenUI(EUITYPE::UIPickUp, {event}));
        game.RunFor(0.3f);
        EXPECT_EQ(popup.txtGet->text(), "+500");
        EXPECT_NE(popup.btnAds->gameObject().getComponentInChildren<engine::Text>(true)->text().find("X5"),
                  std::string::npos);
        // Read after the opening motion, so that money the map earned meanwhile stays out of the
        // difference.
        const float before = game.Manager().Money();
        if (c.offer) {
            // The second click comes before another frame has run. Were it paid too, the
            // difference would be 5000 instead of 5 * 500 = 2500; the plain button below gets the
            // same double tap.
            popup.OnAdsClick();
            popup.OnAdsClick();
        } else {
            popup.OnGetClick();
            popup.OnGetClick();
        }
        game.RunFor(0.3f);
        game.Tick();
        EXPECT_EQ(UiGame::Panel<UIPickUp>(EUITYPE::UIPickUp), nullptr);
        EXPECT_NEAR(game.Manager().Money() - before, c.paid, 0.01f) << c.offer;
    }
}

}  // namespace
