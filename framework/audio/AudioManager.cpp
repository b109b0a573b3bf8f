/*
 * Plays music and sounds through audio sources, with clips fetched by LoadClip. Waking sets the
 * two scene sources from the stored switches; the setters change volumes and store the value,
 * while a ChangeVolume notification touches just the two scene sources and stores nothing. PlayBGM
 * restarts a coroutine that picks one track after another. Looping sounds get sources of their own
 * in _dicSource, and sources on other objects are noted in _3dSource, so that SetSoundVolume can
 * reach them later.
 */
#include "framework/audio/AudioManager.h"

#include "engine/core/AudioClip.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/time/Wait.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"

#include <algorithm>
#include <stdexcept>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

void setVolume(const engine::Ref<engine::AudioSource>& source, float volume)
{
    // A source that is unset or already destroyed is skipped, so callers pass their references
    // unchecked.
    if (engine::AudioSource* s = source.get()) s->volume = volume;
}

}  // namespace

void AudioManager::awake()
{
    // The base class registers the mediator through which volume notifications arrive.
    ComponentEx::awake();
    Instance = this;
    setVolume(bgmSource, static_cast<float>(prefs().getInt("BGM", 1)));
    setVolume(soundSource, static_cast<float>(prefs().getInt("SFX", 1)));
}

void AudioManager::fields(engine::FieldVisitor& v)
{
    v.field("bgmSource", bgmSource);
    v.field("soundSource", soundSource);
}

std::vector<std::string> AudioManager::ListNotificationInterests() { return {GF::MVC::MSG::ChangeVolume}; }

void AudioManager::HandleNotification(GF::MVC::INotification& notification)
{
    if (notification.Name() != GF::MVC::MSG::ChangeVolume) return;
    // Read before either source is touched, so a body of the wrong kind throws with both volumes
    // unchanged.
    const float volume = notification.Body().asFloat();
    setVolume(bgmSource, volume);
    setVolume(soundSource, volume);
}

std::shared_ptr<const engine::AudioClip> AudioManager::LoadClip(const std::string& clipName)
{
    // Sound is never worth stopping play for: content without the sound bundle plays silent.
    std::shared_ptr<const engine::AudioClip> clip;
    // Just the runtime errors of a bundle that cannot be opened are caught. A missing clip, or a
    // request before Init, comes back as null without a throw, and both paths end in the null
    // check below.
    try {
        clip = AssetManager::Instance().LoadAsset<engine::AudioClip>(kBundle, clipName);
    } catch (const std::runtime_error& e) {
        MyDebug::Log(std::string("no sound bundle: ") + e.what());
    }
    if (!clip) MyDebug::Log("not found the clip:" + clipName);
    return clip;
}

void AudioManager::PlayBGM()
{
    // Two playlists at once would switch tracks under each other.
    stopRoutine(kPlaylistRoutine);
    startRoutine(Playlist(), kPlaylistRoutine);
}

engine::Routine AudioManager::Playlist()
{
    for (;;) {
        // The upper bound is exclusive, so the track is 1, 2 or 3; a 2 loads "BGM2". The same
        // track may come up twice in a row.
        const int track = engine::Platform::current().random().range(1, 4);
        auto clip = LoadClip("BGM" + std::to_string(track));
        // Looked up again for each track, since the source may have been destroyed during the
        // wait.
        engine::AudioSource* source = bgmSource.get();
        // Without a clip there is no length to wait for, and going on would loop without ever
        // yielding. The playlist stays ended until PlayBGM is called again.
        if (!clip || !source) co_return;
        source->stop();
        source->clip.set(clip);
        source->play();
        co_await engine::Wait::seconds(clip->length);
    }
}

void AudioManager::PlaySound(const std::string& clipName, bool isLoop)
{
    auto clip = LoadClip(clipName);
    if (!clip) return;
    if (!isLoop) {
        if (engine::AudioSource* s = soundSource.get()) s->playOneShot(clip);
        return;
    }
    engine::AudioSource* looping = nullptr;
    // The name must match and the source must still live; a destroyed one is passed over and a new
    // source is made for the name.
    for (const auto& [source, name] : _dicSource)
        if (name == clipName && source.alive()) looping = source.get();
    if (!looping) {
        looping = &gameObject().addComponent<engine::AudioSource>();
        // A new source starts at the current effects volume, or at full volume when there is no
        // soundSource to copy from.
        looping->volume = soundSource ? soundSource->volume : 1.f;
        _dicSource.emplace_back(engine::Ref<engine::AudioSource>(looping), clipName);
    }
    looping->clip.set(clip);
    looping->loop = true;
    looping->play();
}

void AudioManager::StopSound(std::string_view clipName)
{
    for (const auto& [source, name] : _dicSource)
        if (name == clipName)
            if (engine::AudioSource* s = source.get()) s->stop();
}

void AudioManager::Play3DSound(engine::GameObject& obj, const std::string& clipName, bool isLoop)
{
    // Checked before the clip is loaded, so a switched-off sound costs no bundle access and logs
    // nothing.
    if (prefs().getInt("SFX", 1) == 0) return;
    auto clip = LoadClip(clipName);
    if (!clip) return;
    engine::AudioSource* source = obj.getComponent<engine::AudioSource>();
    if (!source) {
        MyDebug::LogError("no audio source on " + obj.path() + " for the clip:" + clipName);
        return;
    }
    if (isLoop) {
        source->clip.set(clip);
        source->loop = true;
        source->play();
    } else {
        source->playOneShot(clip);
    }
    // Compared by source, so an object that plays many sounds is listed once.
    const bool listed = std::any_of(_3dSource.begin(), _3dSource.end(),
                                    [&](const engine::Ref<engine::AudioSource>& r) { return r.get() == source; });
    if (!listed) _3dSource.emplace_back(source);
}

void AudioManager::Stop3DSound(engine::GameObject& obj)
{
    engine::AudioSource* source = obj.getComponent<engine::AudioSource>();
    if (!source) return;
    source->loop = false;
    source->stop();
    // Entries whose source has been destroyed are dropped in the same pass, which keeps the list
    // from growing with dead objects.
    std::erase_if(_3dSource, [&](const engine::Ref<engine::AudioSource>& r) { return r.get() == source || !r.alive(); });
}

void AudioManager::SetSoundVolume(int value)
{
    // The switch value serves directly as the volume: 0 is silent and 1 is full.
    const float volume = static_cast<float>(value);
    setVolume(soundSource, volume);
    prefs().setInt("SFX", value);
    for (const auto& source : _3dSource) setVolume(source, volume);
    for (const auto& entry : _dicSource) setVolume(entry.first, volume);
}

void AudioManager::SetBGMVolume(int value)
{
    setVolume(bgmSource, static_cast<float>(value));
    prefs().setInt("BGM", value);
}
