#pragma once

#include <cstdio>

namespace engine {
class Engine;
}

namespace app {

// One line per minute of game time (time, money, students and capacity, stars), so a person
// can watch a headless run go by.
class StatusReport {
public:
    StatusReport(engine::Engine& engine, std::FILE* out) : m_engine(engine), m_out(out) {}

    // After each frame: the lines of every minute that began since the last call.
    void Frame();

private:
    engine::Engine& m_engine;
    std::FILE* m_out;
    long m_minutesShown = 0;
};

}  // namespace app
