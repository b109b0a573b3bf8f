/*
 * Tweens the list's horizontal position to 1 over kScrollSeconds when the panel is entered.
 */
#include "minigames/panels/UIChoseCar.h"

#include "engine/core/FieldVisitor.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/ScrollRect.h"

void UIChoseCar::fields(engine::FieldVisitor& v)
{
    UIBase::fields(v);
    v.field("sr", sr);
}

void UIChoseCar::OnEnter()
{
    UIBase::OnEnter();
    engine::ScrollRect* scroll = sr.get();
    // With no scroll list bound, the panel still opens, just without the movement.
    if (!scroll) return;
    engine::TweenManager::current().to<float>(
        scroll, [scroll] { return scroll->horizontalNormalizedPosition(); },
        [scroll](float x) { scroll->setHorizontalNormalizedPosition(x); }, 1.f, kScrollSeconds);
}
