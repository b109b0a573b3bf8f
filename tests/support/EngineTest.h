#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace testsupport {

// A headless engine with a fixed frame step, in-memory prefs, a seeded generator, memory-only
// analytics and a wall clock that stands at 2026-01-01 12:00 until a test moves it; fresh for
// every test. A test that rebuilds `engine` calls resetEngine() to keep the same set-up.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { resetEngine(); }

    static engine::EngineSettings settings()
    {
        engine::EngineSettings s;
        s.frameStep = 1.f / 30.f;
        s.platform.seed = 1;
        return s;
    }

    void resetEngine()
    {
        engine.reset();
        engine = std::make_unique<engine::Engine>(settings());
        engine->platform().setClock(std::make_unique<engine::ManualClock>(engine::ScopedPlatform::startTime()));
    }

    engine::Scene& scene() { return engine->scene(); }
    engine::ManualClock& clock()
    {
        auto* manual = dynamic_cast<engine::ManualClock*>(&engine->platform().clock());
        if (!manual) throw std::logic_error("the test replaced the manual wall clock");
        return *manual;
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) engine->tick();
    }

    std::unique_ptr<engine::Engine> engine;
};

}  // namespace testsupport
