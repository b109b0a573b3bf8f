#pragma once

#include "engine/core/AnimationClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays named clips on game time, each with its own speed, and raises the clip events as
// the play passes them (per loop for looping clips). Headless, a cross-fade switches at
// once and remembers the fade it was asked for.
class ClipPlayer : public Behaviour {
public:
    std::vector<AssetRef<AnimationClip>> clips;
    std::string defaultClip;
    bool playAutomatically = true;

    void fields(FieldVisitor& v) override;

    // Adds a clip built in code (tests, generated content). Replaces one of the same name.
    void addClip(const AnimationClip& clip);
    bool hasClip(std::string_view name) const { return find(name) != nullptr; }

    bool play(std::string_view name);
    bool crossFade(std::string_view name, float fadeLength = 0.3f);
    void stop();
    bool isPlaying() const { return m_current != nullptr; }
    bool isPlaying(std::string_view name) const;
    const std::string& currentClip() const;
    float lastFadeLength() const { return m_lastFade; }

    // Seconds of one play at speed 1; 0 for an unknown clip.
    float clipLength(std::string_view name) const;
    void setSpeed(std::string_view name, float speed);
    // Every clip the player holds now; clips added later start at speed 1.
    void setSpeedOfAllClips(float speed);
    float speed(std::string_view name) const;
    // Position in the current clip, in clip seconds.
    float clipTime() const { return m_current ? m_current->time : 0.f; }

    // Events added here belong to this player's copy of the clip. An event the clip already
    // has (same time, operation and parameter) is not added again, so registering a clip's
    // events twice, or over events its file carries, still fires each once; false then, or
    // for an unknown clip.
    bool addEvent(std::string_view clipName, const AnimationEvent& event);

protected:
    void awake() override;
    void update() override;

private:
    struct ClipState {
        AnimationClip clip;
        float speed = 1.f;
        float time = 0.f;
    };
    ClipState* find(std::string_view name);
    const ClipState* find(std::string_view name) const;
    void buildStates();
    void fire(ClipState& state, float from, float to, bool includeFrom);

    std::vector<ClipState> m_states;
    ClipState* m_current = nullptr;
    float m_lastFade = 0.f;
    bool m_built = false;
};

}  // namespace engine
