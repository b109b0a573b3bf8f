/*
 * Drives the car and the camera rig that follows it. On awake it hands its animation, lives and
 * wheels to GameControl, whose speed, direction and move flag then steer each physics step. Hits
 * reduce the lives held here and the controller's copy together, and CollisionCheck reads the ones
 * here to decide a loss.
 */
#include "minigames/driving/CarControl.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/media/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/time/TransformTweens.h"
#include "framework/util/GFUtil.h"
#include "minigames/driving/DrivingLevel.h"
#include "minigames/driving/GameControl.h"
#include "minigames/driving/ShakeCamera.h"
#include "minigames/driving/SteeringWheel.h"

#include <algorithm>

namespace {

// Into (-180, 180].
float Reduce180(float degrees)
{
    while (degrees > 180.f) degrees -= 360.f;
    while (degrees <= -180.f) degrees += 360.f;
    // An axis of 350 becomes -10 and -180 becomes 180, so the car turns the short way.
    return degrees;
}

}  // namespace

void CarControl::fields(engine::FieldVisitor& v)
{
    v.field("car_anim", car_anim);
    v.field("blood", blood);
    v.field("rotate", rotate);
    v.field("wheels", wheels);
    v.field("smoothing", smoothing);
}

void CarControl::awake()
{
    m_body = gameObject().getComponent<engine::Body>();
    GameControl* control = GameControl::Instance.get();

    engine::GameObject* model = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
    // The clip player is looked up on the model's first child and replaces the field's value when
    // that child exists.
    if (model && model->childCount() > 0) car_anim = model->child(0)->getComponent<engine::ClipPlayer>();
    if (control) control->car_anim = car_anim;
    DrivingLevel::PlaySound("汽车启动");
    if (car_anim) car_anim->play("Start");
    // The half-second scale also times the switch from the starting sound to the looping idle one.
    engine::TransformTweens::scaleTo(gameObject(), 1.f, 0.5f)
        .setClock(engine::TweenTime::Game)
        .onComplete([] {
            DrivingLevel::StopSound("汽车启动");
            DrivingLevel::PlaySound("汽车静止时", true);
        });

    rotate = transform().localEulerAngles().y;
    if (!control) return;
    // Overwrites the 3 lives set by LoadMap with the car's own count.
    control->curBlood = blood;
    control->wheels = wheels;
    if (engine::GameObject* rig = control->CameraRig()) {
        m_rig = rig;
        rig->transform().setPosition(transform().position());
        rig->transform().setRotation(transform().rotation());
    }
}

void CarControl::fixedUpdate()
{
    GameControl* control = GameControl::Instance.get();
    if (!control) return;
    const float dt = engine::Engine::current().time().fixedDeltaTime();

    if (!control->isWin) {
        // Cleared each step so that contacts cannot leave the car drifting.
        if (m_body) m_body->setVelocity({});
        if (engine::GameObject* rig = m_rig.get()) {
            // At a 0.02 s step and smoothing 1.5 the rig covers 3% of the gap; the clamp prevents
            // overshoot.
            const float t = std::clamp(dt * smoothing, 0.f, 1.f);
            engine::Transform& r = rig->transform();
            const engine::Vector3 from = r.position();
            const engine::Vector3 car = transform().position();
            // The rig keeps its own height and follows only in x and z.
            const engine::Vector3 target{car.x, from.y, car.z};
            r.setPosition(from + (target - from) * t);
            r.setRotation(engine::Quaternion::lerp(r.rotation(), transform().rotation(), t));
        }
    }

    // A won or ended level never steps the car, whatever the wheel says.
    if (!control->isMove || control->LevelOver()) return;

    // Speed may pass the maximum for one step before it is cut back.
    if (control->curSpeed > control->maxSpeed)
        control->curSpeed = control->maxSpeed;
    else
        control->curSpeed += dt * control->ResponseSpeed;

    const float dir = static_cast<float>(control->dir);
    // The distance is per physics step, not scaled by dt, so changing the fixed step changes the
    // car's real speed.
    const engine::Vector3 step = transform().forward() * (dir * control->curSpeed * 0.1f);
    const float d = Reduce180(SteeringWheel::axis);
    // In any direction other than 1 the same wheel angle turns the heading the opposite way, as
    // when a real car reverses.
    rotate += control->dir == 1 ? d : -d;
    transform().setPosition(transform().position() + step);
    transform().setRotation(engine::Quaternion::euler({0.f, rotate, 0.f}));
}

void CarControl::Hit(bool isTrafficLight)
{
    GameControl* control = GameControl::Instance.get();
    if (!m_hitAble || (control && control->LevelOver())) return;
    if (m_body) m_body->setVelocity({});
    if (!isTrafficLight) {
        GF::GFUtil::Vibrate_Android(10);
        if (m_rig)
            if (ShakeCamera* shake = m_rig->getComponentInChildren<ShakeCamera>(true)) shake->MoveCamera();
    }
    // Both counts must fall together: this one decides the loss, the other belongs to the
    // controller.
    --blood;
    if (control) --control->curBlood;
    m_hitAble = false;
    invoke("HitAble", 2.f, [this] { m_hitAble = true; });
}
