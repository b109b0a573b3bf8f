#pragma once

// The real game on the real content with the map begun, a wall clock the test moves, and the
// hub opened over the main screen.
#include "ui/UiGame.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/ManualClock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "minigames/hub/STItem.h"
#include "minigames/hub/UIBuyHp.h"
#include "minigames/hub/UIMiniGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hubtest {

using uitest::UiGame;

class HubGame : public ::testing::Test {
protected:
    static constexpr int kInterval = 600;  // the shipped seconds per heart

    // Past the sign-in week: no start popup takes the focus from the hub.
    static UiGame::Options Quiet()
    {
        UiGame::Options options;
        options.stored["DailyOver"] = 1;
        return options;
    }

    HubGame() : game(Quiet())
    {
        started = game.RunToMainScreen() && game.RunUntil([] { return UiGame::Loading() == nullptr; });
        auto clock = std::make_unique<engine::ManualClock>(engine::DateTime{2026, 3, 5, 10, 0, 0, 0});
        wall = clock.get();
        game.Engine().platform().setClock(std::move(clock));
        row = GF::DataManager::Instance().GetAdsParameter(15);
        if (row) shipped = *row;
    }
    ~HubGame() override
    {
        if (row) *row = shipped;
    }

    engine::Prefs& Prefs() { return game.Prefs(); }
    int64_t Now() const { return wall->now().ticks(); }
    // Real time and the wall clock move together, frame by frame.
    void Run(float realSeconds)
    {
        engine::Engine& eng = game.Engine();
        const double end = eng.time().unscaledTime() + realSeconds;
        while (eng.time().unscaledTime() < end - 1e-6) {
            const double before = eng.time().unscaledTime();
            game.Tick();
            wall->advance(eng.time().unscaledTime() - before);
        }
    }
    void StampSecondsAgo(double seconds)
    {
        Prefs().setString("MGTime", std::to_string(wall->now().addSeconds(-seconds).ticks()));
    }
    double StampAgo() { return (static_cast<double>(Now()) - std::stod(Prefs().getString("MGTime"))) / 1e7; }

    UIMiniGame& OpenHub()
    {
        UIManager::Instance->OpenUI(EUITYPE::UIMiniGame);
        Run(0.3f);
        return *UIMiniGame::Instance.get();
    }
    void CloseHub()
    {
        UIManager::Instance->CloseUI(EUITYPE::UIMiniGame);
        game.Tick(2);
    }
    UIBuyHp* HeartPanel() { return UiGame::Panel<UIBuyHp>(EUITYPE::UIBuyHp); }
    // The hub's focus comes back: the heart panel opened over it and closed again.
    void RegainFocus()
    {
        UIManager::Instance->OpenUI(EUITYPE::UIBuyHp);
        Run(0.3f);
        HeartPanel()->OnCloseClick();
        Run(0.3f);
    }
    engine::ClickResult Click(engine::GameObject& widget) { return game.Engine().events().click(widget); }
    static std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }

    UiGame game;
    bool started = false;
    engine::ManualClock* wall = nullptr;
    GF::AdsParameter* row = nullptr;
    GF::AdsParameter shipped;
};

}  // namespace hubtest
