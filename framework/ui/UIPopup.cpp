/*
 * Runs one motion at a time on the popup's body, the opening from OnEnter and the closing from
 * ClosePopup, both held in _motion. Both ways of closing pass BeginClose first and meet in Finish,
 * which hands the panel to UIManager. A direct UIManager::CloseUI skips the closing motion and
 * OnPopupClosed.
 */
#include "framework/ui/UIPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/TransformTweens.h"
#include "framework/ui/UIManager.h"

#include <utility>

void UIPopup::OnEnter()
{
    UIBase::OnEnter();
    engine::GameObject* body = PopupBody();
    if (!body) {
        // Runs inside OnEnter here, not later from a motion's end.
        OnPopupOpened();
        return;
    }
    const engine::Ref<UIPopup> self(*this);
    if (PopupMotion() == Motion::Pop) {
        body->transform().setLocalScale({0.f, 0.f, 0.f});
        _motion = engine::TransformTweens::scaleTo(*body, 1.f, kMotionSeconds).setEase(engine::Ease::OutBack);
    } else {
        // Read before the move begins: a body at x = -300 with SlideBy x = 300 opens at 0 and
        // closes back to -300.
        _closedPosition = body->transform().localPosition();
        _motion = engine::TransformTweens::localMoveBy(*body, SlideBy(), kMotionSeconds).setEase(engine::Ease::Linear);
    }
    _motion.setClock(PopupClock()).onComplete([self] {
        if (UIPopup* popup = self.get()) popup->OnPopupOpened();
    });
}

void UIPopup::OnExit()
{
    UIBase::OnExit();
    _motion.kill();
}

bool UIPopup::ClosePopup(std::function<void()> whenGone)
{
    if (!BeginClose()) return false;
    engine::GameObject* body = PopupBody();
    if (!body) {
        Finish(std::move(whenGone));
        return true;
    }
    // A close during the opening motion starts from where the body stands.
    _motion.kill();
    if (PopupMotion() == Motion::Pop)
        _motion = engine::TransformTweens::scaleTo(*body, 0.f, kMotionSeconds).setEase(engine::Ease::InBack);
    else
        _motion = engine::TransformTweens::localMoveTo(*body, _closedPosition, kMotionSeconds).setEase(engine::Ease::Linear);
    const engine::Ref<UIPopup> self(*this);
    _motion.setClock(PopupClock()).onComplete([self, whenGone = std::move(whenGone)]() mutable {
        // If the panel is destroyed before the motion ends, neither OnPopupClosed nor whenGone
        // runs.
        if (UIPopup* popup = self.get()) popup->Finish(std::move(whenGone));
    });
    return true;
}

bool UIPopup::CloseAtOnce(std::function<void()> whenGone)
{
    if (!BeginClose()) return false;
    _motion.kill();
    Finish(std::move(whenGone));
    return true;
}

void UIPopup::Finish(std::function<void()> whenGone)
{
    OnPopupClosed();
    // OnExit runs within this call and the panel is unregistered, so whenGone can open the same
    // type anew.
    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(engine::Ref<UIBase>(*this));
    if (whenGone) whenGone();
}
