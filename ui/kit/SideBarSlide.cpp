/*
 * Slides a button sideways by a fixed distance from where it stands, and switches its parent on or
 * off around the move. Since moves are relative, each first completes the one before it; starting
 * from a half-way point would shift the resting place for good. Show and Hide have to alternate,
 * as two Shows in a row add the distance twice.
 */
#include "ui/kit/SideBarSlide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/TransformTweens.h"

#include <utility>

SideBarSlide::~SideBarSlide() { _slide.kill(); }

void SideBarSlide::Bind(engine::GameObject& button, float distance)
{
    _slide.kill();
    _button = &button;
    _distance = distance;
}

engine::GameObject* SideBarSlide::holder() const
{
    const engine::GameObject* button = _button.get();
    return button ? button->parent() : nullptr;
}

void SideBarSlide::SetHolderActive(bool active)
{
    if (engine::GameObject* h = holder()) h->setActive(active);
}

void SideBarSlide::Show(std::function<void()> whenIn)
{
    if (engine::GameObject* h = holder()) {
        h->setActive(true);
        h->setAsLastSibling();
    }
    Move(_distance, std::move(whenIn));
}

void SideBarSlide::Hide(std::function<void()> whenOut)
{
    // The callback holds the button, not this object; if the button is gone by then, whenOut still
    // runs.
    engine::Ref<engine::GameObject> button = _button;
    Move(-_distance, [button, whenOut = std::move(whenOut)] {
        if (const engine::GameObject* b = button.get())
            if (engine::GameObject* h = b->parent()) h->setActive(false);
        if (whenOut) whenOut();
    });
}

void SideBarSlide::PlaceOut()
{
    _slide.complete();
    engine::GameObject* button = _button.get();
    if (!button) return;
    engine::Vector3 p = button->transform().localPosition();
    // Same end point as Show: from x = 0 with distance -202.5 the button lands at -202.5.
    p.x += _distance;
    button->transform().setLocalPosition(p);
}

void SideBarSlide::Move(float by, std::function<void()> whenDone)
{
    _slide.complete();
    engine::GameObject* button = _button.get();
    // With no button whenDone is dropped, not called.
    if (!button) return;
    _slide = engine::TransformTweens::localMoveBy(*button, {by, 0.f, 0.f}, kSeconds)
                 .setEase(engine::Ease::Linear)
                 .setClock(engine::TweenTime::Real);
    if (whenDone) _slide.onComplete(std::move(whenDone));
}
