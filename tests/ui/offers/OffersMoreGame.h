/*
 * Boots the game and pins its clock for the offer tests that derive from here. The constructor
 * reaches the main screen, waits for the loading panel to go and then sets noon on 15 March 2026.
 * Any failure leaves started false, so tests assert it first. The helpers open or look up panels
 * and fire button handlers directly.
 */
#pragma once

#include "../UiGame.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/ManualClock.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"

#include <memory>
#include <string>

namespace offerstest {

// The real game past its loading screen, on a wall clock the test sets.
class OffersMoreTest : public ::testing::Test {
protected:
    explicit OffersMoreTest(uitest::UiGame::Options options = {}) : game(options)
    {
        started = game.RunToMainScreen() && game.RunUntil([] { return uitest::UiGame::Loading() == nullptr; });
        SetDate({2026, 3, 15, 12, 0, 0, 0});
    }

    void SetDate(engine::DateTime date) { game.Engine().platform().setClock(std::make_unique<engine::ManualClock>(date)); }

    template <class P>
    P* Open(EUITYPE type, std::vector<GF::MVC::NotificationValue> param = {})
    {
        UIManager& ui = *UIManager::Instance.get();
        UIBase& panel = param.empty() ? ui.OpenUI(type) : ui.OpenUI(type, std::move(param));
        // Gives null when the opened panel is not a P, so P must match type.
        return dynamic_cast<P*>(&panel);
    }
    template <class P>
    static P* Shown(EUITYPE type)
    {
        return uitest::UiGame::Panel<P>(type);
    }
    static void Tap(engine::Ref<engine::Button>& button) { button->onClick().invoke(); }

    uitest::UiGame game;
    bool started = false;
};

}  // namespace offerstest
