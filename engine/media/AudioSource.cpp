/*
 * Simulates playback with timers and reports requests to the engine's mixer. The main clip has a
 * position that update moves forward, while each one-shot only counts down its remaining length.
 * Starting or stopping records an event, but a clip that runs out or a source that is disabled
 * ends without one.
 */
#include "engine/media/AudioSource.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"

#include <cmath>

namespace engine {

void AudioSource::fields(FieldVisitor& v)
{
    v.field("clip", clip);
    v.field("loop", loop);
    v.field("playOnAwake", playOnAwake);
    v.field("mute", mute);
    v.field("volume", volume);
    v.field("pitch", pitch);
    v.field("spatialBlend", spatialBlend);
    v.field("group", group);
}

void AudioSource::awake()
{
    if (playOnAwake && clip) play();
}

void AudioSource::record(AudioEvent::Kind kind, const std::string& clipName, float vol, bool looping) const
{
    Engine& e = Engine::current();
    AudioEvent ev;
    ev.kind = kind;
    ev.clip = clipName;
    ev.source = gameObject().path();
    ev.group = group;
    ev.loop = looping;
    ev.spatial = spatialBlend > 0.f;
    ev.volume = vol;
    ev.time = e.time().unscaledTime();
    e.mixer().record(std::move(ev));
}

void AudioSource::play()
{
    // Without a clip nothing changes, and a play already under way keeps its position.
    if (!clip) return;
    m_playing = true;
    m_time = 0.f;
    record(AudioEvent::Kind::Play, clip.name(), volume, loop);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale)
{
    if (!oneShot) return;
    m_oneShots.push_back({oneShot->name, oneShot->length});
    record(AudioEvent::Kind::OneShot, oneShot->name, volume * volumeScale, false);
}

void AudioSource::stop()
{
    if (!isPlaying()) return;
    m_playing = false;
    m_oneShots.clear();
    record(AudioEvent::Kind::Stop, clip.name(), volume, loop);
}

void AudioSource::update()
{
    // Pitch scales the clock for the main clip and one-shots alike: half a second at pitch 2
    // advances them by one.
    const float dt = Engine::current().time().unscaledDeltaTime() * pitch;
    if (m_playing) {
        m_time += dt;
        const float length = clip ? clip->length : 0.f;
        // The fmod keeps the overshoot: with length 2, a looping time of 2.2 continues at 0.2. A
        // clip without a length stays playing until stopped or disabled.
        if (length > 0.f && m_time >= length) {
            if (loop)
                m_time = std::fmod(m_time, length);
            else
                m_playing = false;
        }
    }
    std::erase_if(m_oneShots, [dt](OneShot& s) { return (s.remaining -= dt) <= 0.f; });
}

void AudioSource::onDisable()
{
    m_playing = false;
    m_oneShots.clear();
}

}  // namespace engine
