/*
 * Hooks the click sound onto the button and the toggle, whichever the object has, in awake. Both
 * listeners end in PlayClick, which stays silent while there is no audio manager.
 */
#include "framework/ui/ButtonAudio.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioManager.h"

void ButtonAudio::awake()
{
    btn = gameObject().getComponent<engine::Button>();
    tlg = gameObject().getComponent<engine::Toggle>();
    if (engine::Button* b = btn.get()) b->onClick().addListener(*this, [] { PlayClick(); });
    if (engine::Toggle* t = tlg.get())
        t->onValueChanged().addListener(*this, [](bool isOn) {
            if (isOn) PlayClick();
        });
}

void ButtonAudio::PlayClick()
{
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound("BTN", false);
}
