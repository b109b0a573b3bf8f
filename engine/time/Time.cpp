#include "engine/time/Time.h"

namespace engine {

void Time::beginFrame(float realDt)
{
    if (realDt < 0.f) realDt = 0.f;
    ++m_frameCount;
    m_unscaledDeltaTime = realDt;
    m_deltaTime = realDt * m_timeScale;
    m_unscaledTime += realDt;
    m_realtimeSinceStartup += realDt;
    m_time += m_deltaTime;
    m_fixedAccumulator += m_deltaTime;
}

int Time::takeFixedSteps()
{
    // A small tolerance keeps 1/50 s frames from drifting a step late through rounding.
    constexpr double eps = 1e-7;
    int steps = 0;
    while (m_fixedAccumulator + eps >= kFixedDeltaTime) {
        m_fixedAccumulator -= kFixedDeltaTime;
        ++steps;
    }
    if (m_fixedAccumulator < 0.0) m_fixedAccumulator = 0.0;
    return steps;
}

void Time::beginFixedStep()
{
    m_inFixedStep = true;
    m_fixedTime += kFixedDeltaTime;
}

}  // namespace engine
