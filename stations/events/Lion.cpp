/*
 * Gives the statue its full scale when a saved key exists, and on a tap runs a bubble through
 * growing, waiting and shrinking, 2.5 s in all.
 */
#include "stations/events/Lion.h"

#include "engine/core/FieldVisitor.h"
#include "engine/platform/Platform.h"
#include "engine/time/TransformTweens.h"
#include "stations/events/MapTapGuard.h"

void Lion::awake()
{
    // Without the key the scale stays as the template has it.
    if (engine::Platform::current().prefs().hasKey("Daily1")) gameObject().transform().setLocalScale(engine::Vector3::one());
}

void Lion::onPointerClick(engine::PointerEventData&)
{
    if (MapTapGuard::Refused()) return;
    engine::GameObject* bubble = Toast.get();
    if (!bubble) return;
    // Both halves of the animation use this one handle, so a second tap stops whichever is running
    // and starts again from scale 0.
    toastTweener.kill();
    bubble->transform().setLocalScale({});
    const engine::Ref<Lion> self(this);
    toastTweener = engine::TransformTweens::scaleTo(*bubble, 10.f, 0.25f).setEase(engine::Ease::OutBack).onComplete([self] {
        Lion* lion = self.get();
        engine::GameObject* b = lion ? lion->Toast.get() : nullptr;
        if (!b) return;
        lion->toastTweener = engine::TransformTweens::scaleTo(*b, 0.f, 0.25f).setEase(engine::Ease::InBack).setDelay(2.f);
    });
}

void Lion::fields(engine::FieldVisitor& v) { v.field("Toast", Toast); }
