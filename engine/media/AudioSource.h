#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/media/AudioMixer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Plays a clip, looped or once, plus any number of overlapping one-shots. Playback runs on
// real time, as sound does whatever the game speed.
class AudioSource : public Behaviour {
public:
    AssetRef<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float volume = 1.f;
    float pitch = 1.f;
    float spatialBlend = 0.f;  // 0 flat, 1 fully 3D
    std::string group = "SFX";

    void fields(FieldVisitor& v) override;

    void play();
    void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.f);
    void stop();
    bool isPlaying() const { return m_playing || !m_oneShots.empty(); }
    float time() const { return m_time; }

protected:
    void awake() override;
    void update() override;
    void onDisable() override;

private:
    void record(AudioEvent::Kind kind, const std::string& clipName, float vol, bool looping) const;

    bool m_playing = false;
    float m_time = 0.f;
    struct OneShot {
        std::string clip;
        float remaining;
    };
    std::vector<OneShot> m_oneShots;
};

}  // namespace engine
