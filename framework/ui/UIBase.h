#pragma once

#include "engine/time/Tween.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/NotificationValue.h"
#include "framework/ui/EUILEVELTYPE.h"
#include "framework/ui/EUITYPE.h"

#include <vector>

namespace engine {
class Button;
}

// Base of every panel. The panel manager drives the four steps: OnEnter once after the panel
// is made, OnPause/OnResume as the focus moves, OnExit when it closes. Overrides call the
// base step first.
class UIBase : public GF::MVC::ComponentEx {
public:
    // Set on the template; UIType must be the type the panel is opened under.
    EUITYPE UIType = EUITYPE::UIEquipmentLevelUp;
    EUILEVELTYPE UILevelType = EUILEVELTYPE::Main;
    // True while the panel has the focus; close and collect buttons act only while it is.
    bool _handleAble = false;
    // The map camera ignores input while this panel is open.
    bool needShieldCameraCtrl = false;
    // The pending delayed reveal of a button.
    engine::Tween showButtonTween;

    bool handleAble() const { return _handleAble; }

    using ComponentEx::Init;
    // Opening parameters, handed over before OnEnter when the panel is made by the
    // parameter form of UIManager::OpenUI. The base ignores them.
    virtual void Init(const std::vector<GF::MVC::NotificationValue>& param);

    virtual void OnEnter();
    virtual void OnResume();
    virtual void OnPause();
    virtual void OnExit();

    // The guard of a close or collect button: false while the panel lacks the focus;
    // otherwise clears the focus flag (a second tap during the closing tween does nothing)
    // and returns true.
    bool BeginClose();

    // Shows a hidden button after Config::AdsDelay + delay seconds of real time, popping it
    // to scale 1. A panel that exits first cancels it and the button stays hidden.
    void Delay2ShowButton(engine::Button& btn, float delay);

    void fields(engine::FieldVisitor& v) override;

private:
    void AddButtonSounds();
};
