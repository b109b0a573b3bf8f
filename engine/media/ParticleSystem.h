#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Particle emitter state. Nothing is simulated headless; play counts and the playing flag
// are what the game and its tests look at.
class ParticleSystem : public Behaviour {
public:
    float duration = 1.f;
    bool loop = false;
    bool playOnAwake = true;

    void fields(FieldVisitor& v) override;

    // With children, every particle system below this object follows too.
    void play(bool withChildren = true);
    void stop(bool withChildren = true);
    void clear(bool withChildren = true);
    bool isPlaying() const { return m_playing; }
    int playCount() const { return m_playCount; }
    int clearCount() const { return m_clearCount; }

protected:
    void onEnable() override;
    void update() override;

private:
    template <class Fn>
    void each(bool withChildren, Fn&& fn);

    bool m_playing = false;
    float m_time = 0.f;
    int m_playCount = 0;
    int m_clearCount = 0;
};

}  // namespace engine
