/*
 * Drives the settings panel: three on/off switches, a slider and a mail link. OnEnter shows the
 * stored values and wires the controls, and OnExit removes those listeners. A switch tap goes
 * through Flip, which works out and shows the new value, and the click handler then passes it on
 * to the audio manager or the preferences. The music switch also counts its taps to reveal the
 * debug button.
 */
#include "ui/settings/UISeting.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "ui/settings/UIGM.h"

#include <cstdio>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// Spelled out as ASCII ranges, so the result does not depend on the locale as isalnum would.
bool Unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

std::string UISeting::MailLink(const std::string& address, const std::string& subject)
{
    std::string link = "mailto:" + address + "?subject=";
    // Works on bytes, so a UTF-8 "é" becomes %C3%A9 and a space %20. The type must be unsigned: a
    // negative char would widen to a number with more than two hex digits.
    for (const unsigned char c : subject) {
        if (Unreserved(c)) {
            link += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminating zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            link += escaped;
        }
    }
    return link;
}

void UISeting::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("Bg", Bg);
    v.field("btnClose", btnClose);
    v.field("btnMusic", btnMusic);
    v.field("btnSound", btnSound);
    v.field("btnShake", btnShake);
    v.field("btnPrivary", btnPrivary);
    v.field("spBtn", spBtn);
    v.field("objMusicOn", objMusicOn);
    v.field("objMusicOff", objMusicOff);
    v.field("objSoundOn", objSoundOn);
    v.field("objSoundOff", objSoundOff);
    v.field("objShakeOn", objShakeOn);
    v.field("objShakeOff", objShakeOff);
    v.field("UITop", UITop);
}

void UISeting::operations(engine::OperationTable<UISeting>& ops) { ops.add("OnEmailClick", &UISeting::OnEmailClick); }

void UISeting::OnEnter()
{
    UIPopup::OnEnter();
    // A switch that was never stored counts as on, the same default Flip uses.
    Show(prefs().getInt("BGM", 1), btnMusic.get(), objMusicOn.get(), objMusicOff.get());
    Show(prefs().getInt("SFX", 1), btnSound.get(), objSoundOn.get(), objSoundOff.get());
    Show(prefs().getInt("Vibrate", 1), btnShake.get(), objShakeOn.get(), objShakeOff.get());
    const std::pair<engine::Ref<engine::Button>*, void (UISeting::*)()> handlers[] = {
        {&btnClose, &UISeting::Close},
        {&btnMusic, &UISeting::OnBtnMusicClick},
        {&btnSound, &UISeting::OnBtnSoundClick},
        {&btnShake, &UISeting::OnBtnVibrateClick}};
    // The handler is copied under a new name because, before C++20, a lambda may not capture a
    // structured binding directly.
    for (const auto& [button, handler] : handlers)
        if (*button) m_wired.emplace_back(*button, (*button)->onClick().addListener(*this, [this, h = handler] { (this->*h)(); }));
    if (UITop) {
        // Set without notification and before the listener is added, so restoring the slider
        // neither writes the preference nor sends the message.
        UITop->setValueWithoutNotify(prefs().getFloat("UITop", 0.f));
        m_sliderListener = UITop->onValueChanged().addListener(*this, [this](float value) { ChangUITop(value); });
    }
}

void UISeting::OnExit()
{
    UIPopup::OnExit();
    for (auto& [button, id] : m_wired)
        if (button) button->onClick().removeListener(id);
    m_wired.clear();
    if (UITop) UITop->onValueChanged().removeListener(m_sliderListener);
}

// Picture 1 of spBtn stands for on and 0 for off; values other than 0 count as on. Missing parts
// are skipped one by one.
void UISeting::Show(int value, engine::Button* button, engine::GameObject* on, engine::GameObject* off) const
{
    const std::size_t picture = value != 0 ? 1 : 0;
    if (button && picture < spBtn.size() && spBtn[picture])
        if (auto* image = button->gameObject().getComponent<engine::Image>()) image->setSprite(spBtn[picture]);
    if (on) on->setActive(value != 0);
    if (off) off->setActive(value == 0);
}

// Only shows and returns the new value; storing it is up to the caller. If it were not stored, the
// next tap would read the old value and give the same result again.
int UISeting::Flip(const char* key, engine::Button* button, engine::GameObject* on, engine::GameObject* off)
{
    const int value = prefs().getInt(key, 1) != 0 ? 0 : 1;
    Show(value, button, on, off);
    return value;
}

void UISeting::OnBtnMusicClick()
{
    const int value = Flip("BGM", btnMusic.get(), objMusicOn.get(), objMusicOff.get());
    // The preference is written here only without an audio manager; with one, the code relies on
    // SetBGMVolume to keep the value.
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->SetBGMVolume(value);
    } else {
        prefs().setInt("BGM", value);
    }
    // The count is raised before the comparison, so the button appears on the tap after
    // kDebugTaps; a limit of 5 would need six taps.
    if (++GMCount > kDebugTaps)
        if (UIGM* gm = UIGM::Instance.get()) gm->ShowGM();
}

void UISeting::OnBtnSoundClick()
{
    const int value = Flip("SFX", btnSound.get(), objSoundOn.get(), objSoundOff.get());
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->SetSoundVolume(value);
    } else {
        prefs().setInt("SFX", value);
    }
}

void UISeting::OnBtnVibrateClick() { prefs().setInt("Vibrate", Flip("Vibrate", btnShake.get(), objShakeOn.get(), objShakeOff.get())); }

void UISeting::Close() { ClosePopup(); }

void UISeting::ChangUITop(float value)
{
    // Stored before the message goes out, so a receiver that reads the preference finds the new
    // value.
    prefs().setFloat("UITop", value);
    SendNotification(GF::MVC::MSG::ChangeUITop);
}

void UISeting::OnEmailClick()
{
    const std::string subject = MyClient::Localized("370005");
    // The platform opens the link itself; it never reaches a shell.
    engine::Platform::current().device().openUrl(MailLink(kSupportAddress, subject));
}
