/*
 * Notes where the button's moving part rests at start and wires the tap to OnClick. A tap puts
 * that part back, looks up the god's figure, asks for the camera by notification and queues the
 * second tap as a delayed call. Without a figure it ends after the reset.
 */
#include "ui/offers/GodManItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Button.h"
#include "framework/bus/MSG.h"
#include "framework/util/GFUtil.h"
#include "stations/events/GodMan.h"
#include "ui/offers/GodManFigure.h"

namespace {

constexpr float kTapDelay = 0.5f;
constexpr int kCameraSize = 30;

}  // namespace

void GodManItem::fields(engine::FieldVisitor& v)
{
    v.field("transOrigin", transOrigin);
    v.field("transLeft", transLeft);
    v.field("transRight", transRight);
    v.field("transTop", transTop);
}

void GodManItem::awake()
{
    ComponentEx::awake();
    Instance = this;
}

void GodManItem::start()
{
    if (transOrigin) m_originPos = transOrigin->transform().position();
    if (auto* button = gameObject().getComponent<engine::Button>())
        button->onClick().addListener(*this, [this] { OnClick(); });
}

void GodManItem::OnClick()
{
    if (engine::GameObject* origin = transOrigin.get()) {
        // A tween still running on the part would move it away again after the reset.
        engine::TweenManager::current().kill(*origin);
        origin->transform().setPosition(m_originPos);
    }
    m_isRight = true;
    engine::GameObject* god = GodManFigure::FindGodMan();
    if (!god) return;
    SendNotification(GF::MVC::MSG::MoveCamera, {god, kCameraSize});
    // The figure may be gone half a second later, so the delayed call holds a Ref and checks it.
    const engine::Ref<engine::GameObject> target(*god);
    GF::GFUtil::Instance().Delay2Do(kTapDelay, [target] {
        if (engine::GameObject* g = target.get())
            if (GodMan* man = g->getComponent<GodMan>()) man->OnClick();
    });
}
