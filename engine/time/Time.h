#pragma once

namespace engine {

// The clocks of one engine. Game time is real time times the time scale; real
// (unscaled) time and time since start-up are kept apart.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    float deltaTime() const { return m_inFixedStep ? kFixedDeltaTime : m_deltaTime; }
    float unscaledDeltaTime() const { return m_unscaledDeltaTime; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    double time() const { return m_inFixedStep ? m_fixedTime : m_time; }
    double fixedTime() const { return m_fixedTime; }
    double unscaledTime() const { return m_unscaledTime; }
    double realtimeSinceStartup() const { return m_realtimeSinceStartup; }
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale < 0.f ? 0.f : scale; }
    long frameCount() const { return m_frameCount; }
    bool inFixedStep() const { return m_inFixedStep; }

    // Driven by the engine's frame loop.
    void beginFrame(float realDt);
    // Number of physics steps this frame owes, taken from the scaled-time accumulator.
    int takeFixedSteps();
    void beginFixedStep();
    void endFixedStep() { m_inFixedStep = false; }

private:
    float m_deltaTime = 0.f;
    float m_unscaledDeltaTime = 0.f;
    double m_time = 0.0;
    double m_fixedTime = 0.0;
    double m_unscaledTime = 0.0;
    double m_realtimeSinceStartup = 0.0;
    double m_fixedAccumulator = 0.0;
    float m_timeScale = 1.f;
    long m_frameCount = 0;
    bool m_inFixedStep = false;
};

}  // namespace engine
