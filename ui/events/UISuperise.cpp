/*
 * Runs a two-page offer whose answer is stored in the preferences. m_secondPage decides which
 * buttons react and which page the popup base treats as its body. Declining on the first page or
 * confirming on the second closes the popup, and the static callback given to ClosePopup then
 * records the answer.
 */
#include "ui/events/UISuperise.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/TransformTweens.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "simulation/GameManager.h"
#include "stations/events/Superise.h"

void UISuperise::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg01", transBg01);
    v.field("transBg02", transBg02);
}

void UISuperise::operations(engine::OperationTable<UISuperise>& ops)
{
    ops.add("OnNoClick", &UISuperise::OnNoClick);
    ops.add("OnYesClick", &UISuperise::OnYesClick);
    ops.add("OnOkClick", &UISuperise::OnOkClick);
}

engine::GameObject* UISuperise::PopupBody() const { return m_secondPage ? transBg02.get() : transBg01.get(); }

void UISuperise::OnNoClick()
{
    if (m_secondPage) return;
    // Declined and Accepted are static, so they need nothing from the popup once it closes.
    ClosePopup(&UISuperise::Declined);
}

void UISuperise::OnYesClick()
{
    // Turning the page does not close the offer; a second tap has nothing left to turn.
    if (m_secondPage || !handleAble()) return;
    // Set before the tweens start, so PopupBody already names the second page and a further tap
    // returns above.
    m_secondPage = true;
    if (engine::GameObject* first = transBg01.get())
        engine::TransformTweens::scaleTo(*first, 0.f, kMotionSeconds).setEase(engine::Ease::InBack).setClock(engine::TweenTime::Real);
    // The delay equals the first page's shrinking time, so the second page starts to grow just as
    // the first has vanished.
    if (engine::GameObject* second = transBg02.get())
        engine::TransformTweens::scaleTo(*second, 1.f, kMotionSeconds)
            .setEase(engine::Ease::OutBack)
            .setDelay(kMotionSeconds)
            .setClock(engine::TweenTime::Real);
}

void UISuperise::OnOkClick()
{
    if (!m_secondPage) return;
    ClosePopup(&UISuperise::Accepted);
}

void UISuperise::Declined()
{
    const engine::DateTime now = engine::Platform::current().clock().now();
    engine::Platform::current().prefs().setString("Superise01PassTime", Superise::OADateText(now));
}

void UISuperise::Accepted()
{
    engine::Platform::current().prefs().setInt("Superise01", 1);
    if (GameManager* gm = GameManager::Instance.get()) gm->BuildPickEvent();
    const Superise* flag = engine::Engine::current().scene().findObjectOfType<Superise>();
    engine::GameObject* raised = flag ? flag->objFlag.get() : nullptr;
    // The acceptance is already stored and the pick event built; without a flag object only the
    // camera move, the growth and the closing notification are skipped.
    if (!raised) return;
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::MoveCamera, {raised, kFlagZoom});
    // The flag waits kFlagDelay after the camera request before it grows, and GetMiniGameKey
    // follows only when it has finished.
    engine::TransformTweens::scaleTo(*raised, 1.f, kMotionSeconds)
        .setEase(engine::Ease::OutBack)
        .setDelay(kFlagDelay)
        .setClock(engine::TweenTime::Game)
        .onComplete([] { GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::GetMiniGameKey, true); });
}
