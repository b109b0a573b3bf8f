/*
 * Supplies the steps a panel inherits: entering, gaining and losing the focus, and leaving.
 * UIManager puts a new panel on its layer and settles CurrentUI before it calls OnEnter, which
 * reads the result into _handleAble. After that OnResume and OnPause move the flag, and BeginClose
 * uses it up so that one tap closes once.
 */
#include "framework/ui/UIBase.h"

#include "data/DataManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/Button.h"
#include "framework/bus/MSG.h"
#include "framework/ui/ButtonAudio.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"

void UIBase::Init(const std::vector<GF::MVC::NotificationValue>&) {}

void UIBase::OnEnter()
{
    gameObject().setActive(true);
    // A panel opened under another one must not act until the focus comes to it.
    UIManager* manager = UIManager::Instance.get();
    _handleAble = !manager || manager->CurrentUI.get() == this;
    if (needShieldCameraCtrl) SendNotification(GF::MVC::MSG::ShieldCamera, true);
    AddButtonSounds();
}

void UIBase::OnResume() { _handleAble = true; }

void UIBase::OnPause() { _handleAble = false; }

void UIBase::OnExit()
{
    _handleAble = false;
    if (needShieldCameraCtrl) SendNotification(GF::MVC::MSG::ShieldCamera, false);
    // Without this the wait would run on and reveal a button of a panel that has already left.
    showButtonTween.kill();
}

bool UIBase::BeginClose()
{
    if (!_handleAble) return false;
    _handleAble = false;
    return true;
}

void UIBase::Delay2ShowButton(engine::Button& btn, float delay)
{
    const float seconds = static_cast<float>(GF::DataManager::Instance().config.AdsDelay) + delay;
    // A weak handle: the button may be destroyed during the wait, and the callback then finds null
    // and does nothing.
    const engine::Ref<engine::Button> button(btn);
    showButtonTween = GF::GFUtil::Instance().Delay2Do(seconds, [button] {
        engine::Button* b = button.get();
        if (!b) return;
        b->gameObject().setActive(true);
        engine::TransformTweens::scaleTo(b->gameObject(), 1.f, 0.25f)
            .setEase(engine::Ease::OutBack)
            .setClock(engine::TweenTime::Real);
    });
}

void UIBase::AddButtonSounds()
{
    // A button that already has a ButtonAudio keeps it and gets no second one.
    for (engine::Button* button : gameObject().getComponentsInChildren<engine::Button>(true))
        if (!button->gameObject().getComponent<ButtonAudio>()) button->gameObject().addComponent<ButtonAudio>();
}

void UIBase::fields(engine::FieldVisitor& v)
{
    v.field("UIType", UIType);
    v.field("UILevelType", UILevelType);
    v.field("needShieldCameraCtrl", needShieldCameraCtrl);
}
