/*
 * Pulses the camera's field of view once per call, from 60 to `offset` and back. With the defaults
 * it reaches 70 after 0.1 s and is at 60 again after 0.2 s.
 */
#include "minigames/driving/ShakeCamera.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraTweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/TweenManager.h"

void ShakeCamera::fields(engine::FieldVisitor& v)
{
    v.field("offset", offset);
    v.field("durTime", durTime);
    v.field("camera", camera);
}

void ShakeCamera::awake()
{
    if (!camera) camera = gameObject().getComponent<engine::Camera>();
}

void ShakeCamera::MoveCamera()
{
    engine::Camera* cam = camera.get();
    if (!cam) return;
    engine::TweenManager& tweens = engine::TweenManager::current();
    // A pulse may still be running. Without the kill and the reset, a new one would start
    // mid-swing and return to that value instead of 60.
    tweens.kill(gameObject());
    tweens.kill(*cam);
    cam->setFieldOfView(60.f);
    engine::Ref<engine::Camera> target = cam;
    engine::CameraTweens::fieldOfView(*cam, offset, durTime)
        .setEase(engine::Ease::Linear)
        .setClock(engine::TweenTime::Real)
        .setLoops(2, engine::LoopType::Yoyo)
        .onComplete([target] {
            if (engine::Camera* c = target.get()) c->setFieldOfView(60.f);
        });
}
