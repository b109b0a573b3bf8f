/*
 * Runs the real game to its main screen and taps the god-man button, first with no god on the map,
 * if there is none yet, and then with one built. A listener placed in the scene counts camera-move
 * messages, while the money panel shows when the god himself has been tapped.
 */
#include "../UiGame.h"

#include "engine/core/GameObject.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "stations/events/GodMan.h"
#include "ui/offers/GodManFigure.h"
#include "ui/offers/GodManItem.h"

#include <gtest/gtest.h>

using uitest::UiGame;

namespace {

// Registers for MoveCamera alone, so every notification it handles is one camera move.
class CameraMoves : public GF::MVC::ComponentEx {
public:
    std::vector<std::string> ListNotificationInterests() override { return {GF::MVC::MSG::MoveCamera}; }
    void HandleNotification(GF::MVC::INotification&) override { ++heard; }
    int heard = 0;
};

}  // namespace

TEST(GodManItemTest, ATapGlidesToTheGodAndTapsHimHalfASecondLater)
{
    UiGame game(UiGame::Options{});
    ASSERT_TRUE(game.RunToMainScreen() && game.RunUntil([] { return !UiGame::Loading(); }));
    ASSERT_NE(GodManItem::Instance.get(), nullptr);
    auto& moves = game.Engine().scene().createObject("Moves").addComponent<CameraMoves>();

    // No god on the map yet: the tap does nothing.
    if (!GodManFigure::FindGodMan()) {
        GodManItem::Instance->OnClick();
        game.RunFor(0.6f);
        EXPECT_EQ(moves.heard, 0);
    }
    game.Manager().BuildGodMan();
    game.Tick(2);
    engine::GameObject* god = GodManFigure::FindGodMan();
    ASSERT_NE(god, nullptr);
    god->getComponent<GodMan>()->OnFree();  // his cooldown over
    GodManItem::Instance->OnClick();
    EXPECT_EQ(moves.heard, 1);
    game.RunFor(0.3f);
    EXPECT_EQ(UiGame::Panel<UIBase>(EUITYPE::UIGetMoney), nullptr);
    // The two waits bracket the delay: no panel at 0.3 seconds, open by 0.7.
    game.RunFor(0.4f);
    EXPECT_NE(UiGame::Panel<UIBase>(EUITYPE::UIGetMoney), nullptr) << "the god's offer opens";
}
