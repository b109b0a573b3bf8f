#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "framework/ui/UIPopup.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
template <class T>
class OperationTable;
}  // namespace engine

// Settings: music, sounds and vibration, the top bar's margin, and the mail to support.
// Tapping the music toggle often enough reveals the debug button.
class UISeting : public UIPopup {
public:
    // Music-toggle taps in one opening after which each further tap shows the debug button.
    static constexpr int kDebugTaps = 10;
    static constexpr const char* kSupportAddress = "support@drivingschool.example";

    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Button> btnShake;
    engine::Ref<engine::Button> btnPrivary;
    // 0: off, 1: on.
    std::vector<engine::AssetRef<engine::Sprite>> spBtn;
    engine::Ref<engine::GameObject> objMusicOn;
    engine::Ref<engine::GameObject> objMusicOff;
    engine::Ref<engine::GameObject> objSoundOn;
    engine::Ref<engine::GameObject> objSoundOff;
    engine::Ref<engine::GameObject> objShakeOn;
    engine::Ref<engine::GameObject> objShakeOff;
    engine::Ref<engine::Slider> UITop;
    int GMCount = 0;

    // The mail link: the subject percent-encoded, so no text of the table can add a header.
    static std::string MailLink(const std::string& address, const std::string& subject);

    void OnEnter() override;
    void OnExit() override;
    void OnBtnMusicClick();
    void OnBtnSoundClick();
    void OnBtnVibrateClick();
    void Close();
    void ChangUITop(float value);
    void OnEmailClick();

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UISeting>& ops);

protected:
    engine::GameObject* PopupBody() const override { return Bg.get(); }

private:
    // Flips the stored switch `key` and shows it on `button` and its two marks; returns the new value.
    int Flip(const char* key, engine::Button* button, engine::GameObject* on, engine::GameObject* off);
    void Show(int value, engine::Button* button, engine::GameObject* on, engine::GameObject* off) const;

    std::vector<std::pair<engine::Ref<engine::Button>, std::uint64_t>> m_wired;
    std::uint64_t m_sliderListener = 0;
};
