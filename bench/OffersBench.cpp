// The reward-offer popup opening over the main screen on the real content (template in, laid
// out, first frame), and a frame of a bare engine with side-bar buttons pulsing.
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "framework/ui/UIManager.h"
#include "support/GameRun.h"
#include "ui/kit/SideBarPulse.h"
#include "ui/kit/SideBarSlide.h"
#include "ui/offers/UIGetMoney.h"
#include "ui/offers/UISpeedUp.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Each iteration: the popup made from its template, filled, laid out and its first frame run;
// then (untimed) closed and gone.
void OpenPopup(benchmark::State& state, EUITYPE type)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const testsupport::ScratchSave save("ds_offers_bench", {{"GUIDE", 1}});
    auto game = testsupport::LaunchGame(testsupport::ContentRoot(), save.path(), 5);
    if (!testsupport::RunUntilMainScreen(*game)) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    const GF::NormalEventData offer = *GF::DataManager::Instance().GetNormalEventData("2");
    for (auto _ : state) {
        UIPopup* popup = nullptr;
        if (type == EUITYPE::UIGetMoney)
            popup = UIGetMoney::Open(offer, nullptr);
        else
            popup = dynamic_cast<UIPopup*>(&UIManager::Instance->OpenUI(type, {2.f}));
        game->Tick();
        state.PauseTiming();
        if (!popup || !popup->CloseAtOnce()) {
            state.SkipWithError("the popup did not open");
            return;
        }
        game->Tick();
        state.ResumeTiming();
    }
}
void BM_OpenGetMoney(benchmark::State& state) { OpenPopup(state, EUITYPE::UIGetMoney); }
void BM_OpenSpeedUp(benchmark::State& state) { OpenPopup(state, EUITYPE::UISpeedUp); }
BENCHMARK(BM_OpenGetMoney)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5);
BENCHMARK(BM_OpenSpeedUp)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5);

// A 1/30 s frame of a bare engine with the side bar's seven buttons pulsing (one swinging).
void BM_FrameWithSideBarPulsing(benchmark::State& state)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    engine::EngineSettings settings;
    settings.platform.seed = 1;
    engine::Engine engine(settings);
    engine::GameObject& column = engine.scene().createObject("OfferColumn");
    std::vector<std::unique_ptr<SideBarPulse>> pulses;
    std::vector<std::unique_ptr<SideBarSlide>> slides;
    for (int i = 0; i < 7; ++i) {
        engine::GameObject& holder = engine.scene().createObject("Holder" + std::to_string(i), &column);
        engine::GameObject& button = engine.scene().createObject("Button", &holder);
        slides.push_back(std::make_unique<SideBarSlide>(button, SideBarSlide::kOfferDistance));
        slides.back()->Show();
        pulses.push_back(std::make_unique<SideBarPulse>());
        pulses.back()->Start(button);
    }
    engine.run(5.5f);  // into the swings
    for (auto _ : state) engine.tick();
}
BENCHMARK(BM_FrameWithSideBarPulsing)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5);

}  // namespace
