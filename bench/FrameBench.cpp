#include "bench/AllocationCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Canvas.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Ticker : public engine::Behaviour {
public:
    long ticks = 0;

protected:
    void update() override { ++ticks; }
};

// Waits on game time forever; waits differ so a few routines fall due in every frame.
engine::Routine patrol(float wait)
{
    for (;;) co_await engine::Wait::seconds(wait);
}

// One frame of a busy map: 10,000 running behaviours, 5,000 tweens, 5,000 routines waiting on
// time, and an interface canvas on top; once running, a frame allocates nothing.
void BM_FrameWithBusyScene(benchmark::State& state)
{
    auto engine = std::make_unique<engine::Engine>();
    std::vector<Ticker*> tickers;
    tickers.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        engine::GameObject& o = engine->scene().createObject("npc" + std::to_string(i));
        tickers.push_back(&o.addComponent<Ticker>());
    }
    for (int i = 0; i < 5000; ++i) {
        engine::GameObject& o = tickers[i]->gameObject();
        engine::TransformTweens::localMoveAxis(o, engine::Axis::Y, 2.f, 1.f + float(i % 7) * 0.1f)
            .setEase(engine::Ease::InOutQuad)
            .setLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 5000; ++i) tickers[i + 5000]->startRoutine(patrol(0.5f + float(i % 100) * 0.05f));
    engine->scene().createObject("canvas").addComponent<engine::Canvas>();
    for (int i = 0; i < 10; ++i) engine->tick();

    const uint64_t allocationsBefore = bench::AllocationCount();
    uint64_t frames = 0;
    for (auto _ : state) {
        engine->tick(1.f / 30.f);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(frames);

    state.counters["tweens"] = double(engine->tweens().activeCount());
    state.counters["routines"] = double(engine->routines().runningCount());
}
BENCHMARK(BM_FrameWithBusyScene)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
