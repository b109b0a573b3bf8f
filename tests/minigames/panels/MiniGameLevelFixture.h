#pragma once

// The real game on the real content, on its map, with what the mini-game panels need to be
// watched: the returns to the map and the sound stops heard on the bus, a hub standing in for
// the hub panel, and the ways into a level of either game.
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/ui/UIManager.h"
#include "minigames/bulldozer/App.h"
#include "minigames/hub/UIMiniGame.h"
#include "minigames/panels/MiniGameRun.h"
#include "minigames/panels/UIGamming.h"
#include "simulation/GameManager.h"
#include "ui/UiGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace minigametest {

// Counts what the panels announce.
class Heard : public GF::MVC::ComponentEx {
public:
    int returns = 0;     // "MSG_MiniGame" false: GameManager::Back2Map ran
    int soundStops = 0;  // "MSG_StopMiniAudio"

    std::vector<std::string> ListNotificationInterests() override
    {
        return {GF::MVC::MSG::MiniGame, GF::MVC::MSG::StopMiniAudio};
    }
    void HandleNotification(GF::MVC::INotification& n) override
    {
        if (n.Name() == GF::MVC::MSG::StopMiniAudio) {
            ++soundStops;
        } else if (const bool* on = n.Body().tryGet<bool>(); on && !*on) {
            ++returns;
        }
    }
};

class MiniGameLevelTest : public ::testing::Test {
protected:
    static constexpr int kDriving = 1;
    static constexpr int kBulldozer = 3;

    void SetUp() override
    {
        MiniGameRun::ResetForTests();
        TuiTu::App::ResetForTests();
        uitest::UiGame::Options options;
        options.stored["DailyOver"] = 1;  // no sign-in popup over the panels
        game = std::make_unique<uitest::UiGame>(options);
        ASSERT_TRUE(game->RunToMainScreen());
        ASSERT_TRUE(game->RunUntil([] { return uitest::UiGame::Loading() == nullptr; }, 10.f));
        heard = &game->Engine().scene().createObject("Heard").addComponent<Heard>();
        game->Tick();
    }
    void TearDown() override
    {
        game.reset();
        TuiTu::App::ResetForTests();
        MiniGameRun::ResetForTests();
        MyClient::ResetStaticsForTests();
    }

    GameManager& gm() { return game->Manager(); }
    UIManager& ui() { return *UIManager::Instance.get(); }
    engine::Prefs& prefs() { return game->Prefs(); }
    template <class P = UIBase>
    static P* Panel(EUITYPE type)
    {
        return uitest::UiGame::Panel<P>(type);
    }

    // The hub as the level sees it: open (off screen, as while a level runs), with hearts.
    UIMiniGame& OpenHub(int hearts = 10)
    {
        engine::GameObject& object = game->Engine().scene().createObject("UIMiniGame");
        auto& hub = object.addComponent<UIMiniGame>();
        hub.UIType = EUITYPE::UIMiniGame;
        hub.UILevelType = EUILEVELTYPE::Middle;
        hub.hp = hearts;
        // The hub reads its stock again whenever it regains the focus.
        engine::Platform::current().prefs().setInt("MGHP", hearts);
        UIMiniGame::Instance = &hub;
        ui()._dicUIObj[EUITYPE::UIMiniGame] = &hub;
        ui()._dicVisibleUIObj[EUILEVELTYPE::Middle].push_back(engine::Ref<UIBase>(hub));
        ui().RefreshHandleAbleUI();
        return hub;
    }

    // Into a level as the hub's card does, until its HUD is up (the driving course's controller
    // and the bulldozer's scene open it once they have built the level).
    void Enter(int gameType, int card)
    {
        gm().PlayMiniGame(card, card, gameType);
        ASSERT_TRUE(game->RunUntil([] { return Panel(EUITYPE::UIGamming) != nullptr; }, 2.f));
        game->RunFor(0.6f);  // the entering transition is over
    }
    UIBase& OpenWin(int gameType)
    {
        UIBase& panel = ui().OpenUI(gameType == kBulldozer ? EUITYPE::UITuiTuResult : EUITYPE::UIFinish);
        game->Tick();
        return panel;
    }
    // Long enough for a collect's wait, the return and its transition.
    void RunPastReturn() { game->RunFor(2.5f); }

    std::unique_ptr<uitest::UiGame> game;
    Heard* heard = nullptr;
};

}  // namespace minigametest
