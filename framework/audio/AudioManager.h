#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "framework/bus/ComponentEx.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
struct AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

// Music, interface and game sounds. Clips come from the "audio" bundle by name. The player's
// switches "BGM" (music) and "SFX" (sound effects) are stored ints, 1 on (default) or 0 off,
// and are the volumes of the sources.
class AudioManager : public GF::MVC::ComponentEx {
public:
    static constexpr const char* kBundle = "audio";
    static constexpr const char* kPlaylistRoutine = "PlayBGM";

    // Set when the object wakes.
    static inline engine::Ref<AudioManager> Instance;

    // Set on the scene object.
    engine::Ref<engine::AudioSource> bgmSource;
    engine::Ref<engine::AudioSource> soundSource;
    // Sources on map objects that have played a sound, each once.
    std::vector<engine::Ref<engine::AudioSource>> _3dSource;
    // The manager's own looping sources with the clip name each was made for.
    std::vector<std::pair<engine::Ref<engine::AudioSource>, std::string>> _dicSource;

    // The endless random playlist "BGM1".."BGM3" on game time; a running one starts over.
    void PlayBGM();
    // Once on soundSource, or on the looping source kept for that clip name.
    void PlaySound(const std::string& clipName, bool isLoop);
    // Stops the looping sources of that name; they are kept for the next PlaySound.
    void StopSound(std::string_view clipName);
    // On obj's own audio source; nothing at all while "SFX" is off.
    void Play3DSound(engine::GameObject& obj, const std::string& clipName, bool isLoop);
    void Stop3DSound(engine::GameObject& obj);
    // The settings panel's switches, 0 or 1; stored under "BGM" and "SFX".
    void SetBGMVolume(int value);
    void SetSoundVolume(int value);

    std::vector<std::string> ListNotificationInterests() override;
    // "MSG_ChangeVolume" with a float body sets both volumes; another body throws to the sender.
    void HandleNotification(GF::MVC::INotification& notification) override;

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;

private:
    engine::Routine Playlist();
    // Logs a missing clip.
    static std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& clipName);
};
