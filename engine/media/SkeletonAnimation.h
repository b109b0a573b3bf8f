#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SkeletonData.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A skeletal animation view: tracks play named animations of the skeleton data, looped or
// once, and report each completed play. Headless, only the timing is kept.
class SkeletonAnimation : public Behaviour {
public:
    AssetRef<SkeletonData> skeleton;
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1.f;
    bool unscaledTime = false;  // interface animations often ignore the game speed

    // Called with (track, animation name) each time a play of an animation completes.
    std::function<void(int, const std::string&)> onComplete;

    void fields(FieldVisitor& v) override;

    // Swapping the data (a per-language version of the same animation) clears the tracks;
    // initialize() then starts the view over on the new data.
    void setSkeletonData(std::shared_ptr<const SkeletonData> data);
    // Clears the tracks and plays the starting animation, as when the view first woke.
    void initialize();
    bool setAnimation(int track, std::string_view name, bool loop);
    // Queued after the track's current animation ends (or at once on an empty track).
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0.f);
    void clearTrack(int track);
    void clearTracks() { m_tracks.clear(); }
    // Empty when the track plays nothing.
    const std::string& currentAnimation(int track = 0) const;
    float trackTime(int track = 0) const;
    float animationLength(std::string_view name) const;

protected:
    void awake() override;
    void update() override;

private:
    struct Entry {
        std::string name;
        float length = 0.f;
        bool loop = false;
        float delay = 0.f;
    };
    struct Track {
        Entry current;
        bool playing = false;
        float time = 0.f;
        std::vector<Entry> queue;
    };
    Track& track(int index);
    bool entryFor(std::string_view name, bool loop, Entry& out) const;

    std::vector<Track> m_tracks;
};

}  // namespace engine
