// The driving course as a player plays it, on the real game and content: the hub's first card,
// the wheel held through the HUD by script lines, the goal, the win panel's collect, and back to
// the map with the reward paid and the map's time scale restored.
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "framework/procedures/GameLauncher.h"
#include "framework/ui/UIManager.h"
#include "minigames/hub/STItem.h"
#include "minigames/hub/UIMiniGame.h"
#include "simulation/GameManager.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

UIBase* Panel(EUITYPE type)
{
    UIBase* panel = UIManager::Instance ? UIManager::Instance->GetUI(type) : nullptr;
    return panel && !panel->gameObject().destroyPending() ? panel : nullptr;
}

TEST(DrivingRunTest, AScriptedDriveThroughTheHudWinsTheFirstLevelAndPaysOnTheMap)
{
    const fs::path save = fs::temp_directory_path() / ("driving-run-" + std::to_string(::getpid()));
    fs::remove_all(save);
    fs::create_directories(save);
    {
        auto prefs = engine::Prefs::open(save / "prefs.db");
        prefs->setInt("GUIDE", 1);
        prefs->setInt("DailyOver", 1);
    }
    auto game = testsupport::LaunchGame(DS_CONTENT_DIR, save, 11);
    ASSERT_TRUE(testsupport::RunUntilMapIn(*game));
    app::ScriptDriver driver(game->Engine(), [&] { game->Tick(); });
    auto run = [&](const std::string& line) {
        const nlohmann::json answer = nlohmann::json::parse(driver.Answer(line));
        EXPECT_TRUE(answer["ok"].get<bool>()) << line << " -> " << answer.dump();
        return answer;
    };
    auto waitFor = [&](EUITYPE type, double seconds) {
        for (double waited = 0; waited < seconds && !Panel(type); waited += 0.25) run(R"({"do":"advance","real":0.25})");
        return Panel(type) != nullptr;
    };
    run(R"({"do":"advance","real":3})");  // the loading screen goes
    game->Engine().time().setTimeScale(2.f);
    GameManager& gm = *GameManager::Instance.get();
    const float diamonds = gm.GetDiamond();

    // The hub's driving list, its first card's play button.
    UIManager::TryOpenUI(EUITYPE::UIMiniGame);
    run(R"({"do":"advance","real":0.5})");
    UIMiniGame* hub = UIMiniGame::Instance.get();
    ASSERT_NE(hub, nullptr);
    hub->OnSTClick();
    run(R"({"do":"advance","real":0.3})");
    ASSERT_FALSE(hub->STItems.empty());
    run(R"({"do":"click","path":")" + hub->STItems[0]->btnPlay->gameObject().path() + R"("})");
    ASSERT_TRUE(waitFor(EUITYPE::UIGamming, 3.0));
    EXPECT_FLOAT_EQ(game->Engine().time().timeScale(), 1.f) << "a mini-game runs at time scale 1";
    run(R"({"do":"advance","real":1})");  // the entering transition is over

    // Hold the wheel a little off its centre and keep it there: the car drives straight on.
    const std::string wheel = UIManager::Instance->GetUI(EUITYPE::UIGamming)->gameObject().path() +
                              "/objType1/SteeringWheel";
    run(R"({"do":"press","path":")" + wheel + R"(","dx":120})");
    ASSERT_TRUE(waitFor(EUITYPE::UIFinish, 60.0)) << "the car never reached the goal";
    run(R"({"do":"release"})");

    // The collect button comes after the configured delay; collecting pays the first win's 50.
    UIBase* win = Panel(EUITYPE::UIFinish);
    engine::GameObject* collect = win->gameObject().find("CG/btnGet");
    ASSERT_NE(collect, nullptr);
    for (double waited = 0; waited < 10 && collect->transform().localScale().x < 1.f; waited += 0.25)
        run(R"({"do":"advance","real":0.25})");
    run(R"({"do":"advance","real":0.5})");
    run(R"({"do":"click","path":")" + collect->path() + R"("})");
    run(R"({"do":"advance","real":3})");
    EXPECT_FLOAT_EQ(gm.GetDiamond(), diamonds + 50.f);
    EXPECT_EQ(game->Engine().platform().prefs().getInt("PassMiniGame1", 0), 1);
    EXPECT_EQ(Panel(EUITYPE::UIGamming), nullptr);
    EXPECT_TRUE(gm.objCamera->activeSelf()) << "back on the map";
    EXPECT_FALSE(gm.objMiniGame->activeSelf());
    // The map ran at 2 without a speed-up offer behind it: only a running speed-up comes back.
    EXPECT_FLOAT_EQ(game->Engine().time().timeScale(), 1.f);
    game.reset();
    fs::remove_all(save);
}

}  // namespace
