/*
 * Runs one endless linear tween from start that moves the vertical offset of the raw image's
 * uvRect, and kills it on destruction. Without a raw image no tween is made.
 */
#include "framework/scene/UVMove.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/TweenManager.h"

void UVMove::fields(engine::FieldVisitor& visitor) { visitor.field("speed", speed); }

void UVMove::start()
{
    m_image = gameObject().getComponent<engine::RawImage>();
    engine::RawImage* image = m_image.get();
    if (!image) return;
    // With origin 0 and speed 0.5, y reaches 0.5 after one second and 1.0 after two.
    const float origin = image->uvRect().y;
    engine::Ref<engine::RawImage> target = m_image;
    // Incremental loops carry on from the last end, so the offset grows by speed - origin a second.
    m_tween = engine::TweenManager::current()
                  .fromTo<float>(this,
                                 [target](float y) {
                                     // Each write also sets x to 0 and the size to 1 by 1; once
                                     // the image is gone the step does nothing.
                                     if (engine::RawImage* raw = target.get()) raw->setUvRect({0.f, y, 1.f, 1.f});
                                 },
                                 origin, speed, 1.f)
                  .setEase(engine::Ease::Linear)
                  .setClock(engine::TweenTime::Real)
                  .setLoops(-1, engine::LoopType::Incremental);
}

void UVMove::onDestroy() { m_tween.kill(); }
