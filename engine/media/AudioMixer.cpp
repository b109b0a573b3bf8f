/*
 * Keeps a log of audio requests in the order they arrive and a separate list of muted groups.
 * Muting does not filter what is recorded.
 */
#include "engine/media/AudioMixer.h"

#include <algorithm>

namespace engine {

void AudioMixer::record(AudioEvent event) { m_events.push_back(std::move(event)); }

int AudioMixer::playCount(std::string_view clip) const
{
    return static_cast<int>(std::count_if(m_events.begin(), m_events.end(), [&](const AudioEvent& e) {
        return e.clip == clip && e.kind != AudioEvent::Kind::Stop;
    }));
}

std::vector<AudioEvent> AudioMixer::eventsOf(std::string_view sourcePath) const
{
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : m_events)
        if (e.source == sourcePath) out.push_back(e);
    return out;
}

void AudioMixer::setGroupMuted(std::string_view group, bool muted)
{
    // Removing first keeps at most one entry per group, so a single unmute is enough after muting
    // twice.
    std::erase(m_mutedGroups, group);
    if (muted) m_mutedGroups.emplace_back(group);
}

bool AudioMixer::groupMuted(std::string_view group) const
{
    return std::find(m_mutedGroups.begin(), m_mutedGroups.end(), group) != m_mutedGroups.end();
}

}  // namespace engine
