#pragma once

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// A headless engine with a fixed frame step, in-memory prefs and a seeded generator,
// fresh for every test.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(std::make_unique<engine::Engine>(settings())) {}

    static engine::EngineSettings settings()
    {
        engine::EngineSettings s;
        s.frameStep = 1.f / 30.f;
        s.platform.seed = 1;
        return s;
    }

    engine::Scene& scene() { return engine->scene(); }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) engine->tick();
    }

    std::unique_ptr<engine::Engine> engine;
};

}  // namespace testsupport
