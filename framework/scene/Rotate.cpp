#include "framework/scene/Rotate.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"

void Rotate::fields(engine::FieldVisitor& visitor) { visitor.field("speed", speed); }

void Rotate::start()
{
    // A turn by -360 degrees: the whole way round, not the shortcut to the same angle.
    engine::TransformTweens::localRotateBy(gameObject(), {0.f, 0.f, -360.f}, static_cast<float>(speed))
        .setEase(engine::Ease::Linear)
        .setClock(engine::TweenTime::Real)
        .setLoops(-1, engine::LoopType::Restart);
}

void Rotate::onDestroy()
{
    if (engine::Engine::hasCurrent()) engine::TweenManager::current().kill(gameObject());
}
