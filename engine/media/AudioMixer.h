#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the headless mixer heard. Nothing is played; every request is recorded so tests and
// the runner can tell what a player would have heard.
struct AudioEvent {
    enum class Kind { Play, OneShot, Stop };
    Kind kind = Kind::Play;
    std::string clip;
    std::string source;  // object path of the audio source
    std::string group;   // output group, e.g. "BGM" or "SFX"
    bool loop = false;
    bool spatial = false;
    float volume = 1.f;
    double time = 0.0;  // real time of the request
};

class AudioMixer {
public:
    void record(AudioEvent event);
    const std::vector<AudioEvent>& events() const { return m_events; }
    void clear() { m_events.clear(); }

    // Plays and one-shots of a clip.
    int playCount(std::string_view clip) const;
    // The events of one source, in order.
    std::vector<AudioEvent> eventsOf(std::string_view sourcePath) const;

    // Group volume and mute, as the settings panel would set them.
    void setGroupMuted(std::string_view group, bool muted);
    bool groupMuted(std::string_view group) const;

private:
    std::vector<AudioEvent> m_events;
    std::vector<std::string> m_mutedGroups;
};

}  // namespace engine
