/*
 * Runs the course objects, with flags choosing which parts act. Contacts arrive as triggers (goal,
 * sensors, stop line) or as solid collisions (obstacles), and those that hurt the car go through
 * HitCar, which may end the level through GameControl. Traffic lights and barriers are loops of
 * timed invocations in which each step schedules the next. Bobbing is an endless tween sequence.
 */
#include "minigames/driving/CollisionCheck.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/media/ClipPlayer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "framework/util/GFUtil.h"
#include "minigames/driving/CarControl.h"
#include "minigames/driving/DrivingLevel.h"
#include "minigames/driving/GameControl.h"

#include <string_view>

void CollisionCheck::fields(engine::FieldVisitor& v)
{
    v.field("isCar", isCar);
    v.field("isShiTou", isShiTou);
    v.field("isLiZhuang", isLiZhuang);
    v.field("isNormoal", isNormoal);
    v.field("isTrafficLights", isTrafficLights);
    v.field("curLightState", curLightState);
    v.field("redTime", redTime);
    v.field("yellowTime", yellowTime);
    v.field("greenTime", greenTime);
    v.field("lightEffects", lightEffects);
    v.field("isTaiGan", isTaiGan);
    v.field("distance", distance);
    v.field("waitDurTime", waitDurTime);
    v.field("throughTime", throughTime);
    v.field("gan", gan);
    v.field("isUpAndDown", isUpAndDown);
}

void CollisionCheck::awake()
{
    // The search starts at this level's root, so a car of another level is not picked up.
    car = DrivingLevel::FindTagged(DrivingLevel::RootOf(gameObject()), "Player");
    if (isUpAndDown) Bob();
    // A light may start mid-cycle; state 1 enters the yellow that leads to green.
    if (isTrafficLights)
        EnterPhase(curLightState == 0 ? Phase::Red : curLightState == 1 ? Phase::Yellow : Phase::Green);
}

// ---- contacts ----

void CollisionCheck::onTriggerEnter(engine::Collider& other)
{
    const engine::Collider* own = gameObject().getComponent<engine::Collider>();
    // Solid obstacles are left to onCollisionEnter.
    if (!own || !own->isTrigger()) return;
    GameControl* control = GameControl::Instance.get();
    const std::string& tag = other.gameObject().tag();

    // The goal counts only for a wheel and only while the level is still open.
    if (isNormoal && DrivingLevel::IsWheelTag(tag) && control && !control->LevelOver()) {
        GF::GFUtil::Vibrate_Android(10);
        control->isMove = false;
        KillTweens();
        DrivingLevel::PlaySound("completesound");
        if (gameObject().childCount() > 0) DrivingLevel::PlayEffects(gameObject().child(0));
        // With the box off, the next wheel to arrive cannot trigger the goal again.
        if (auto* box = gameObject().getComponent<engine::BoxCollider>()) box->setEnabled(false);
        control->EndLevel(*this, EUITYPE::UIFinish);
    }
    // Any trigger carrying this behaviour switches the ray check on when a wheel enters, not just
    // the goal.
    if (DrivingLevel::IsWheelTag(tag) && control) control->isCheckRay = true;
    // The car body in a trigger counts as a traffic light hit: a life without vibration or camera
    // shake.
    if (tag == "Player") HitCar(other.gameObject(), true);
}

void CollisionCheck::onCollisionEnter(engine::Collider& other)
{
    const std::string& tag = other.gameObject().tag();
    // Matches any tag containing "Wheel", which is looser than IsWheelTag.
    if (tag != "Player" && tag.find("Wheel") == std::string::npos) return;
    if (isCar) DrivingLevel::PlaySound("carcollision3");
    if (isShiTou) DrivingLevel::PlaySound("carcollision2");
    if (isLiZhuang) DrivingLevel::PlaySound("carcollision1");
    // Sounds play on each contact, but Hit ignores the life loss during the grace period.
    HitCar(other.gameObject(), false);
    GameControl* control = GameControl::Instance.get();
    if (control && control->car_anim) {
        // The tag's prefix picks the clip: "F_Wheel" plays "F_Stop" and "B_Wheel" plays "B_Stop".
        if (tag.find("F_") != std::string::npos) control->car_anim->play("F_Stop");
        if (tag.find("B_") != std::string::npos) control->car_anim->play("B_Stop");
    }
}

void CollisionCheck::KillTweens()
{
    // Tweens may be held by the object, by this behaviour (the barrier arm) or by m_bob, so all
    // three are killed.
    engine::TweenManager& tweens = engine::TweenManager::current();
    tweens.kill(gameObject());
    tweens.kill(*this);
    m_bob.kill();
}

void CollisionCheck::HitCar(engine::GameObject& body, bool isTrafficLight)
{
    CarControl* carControl = DrivingLevel::CarOf(body);
    if (!carControl) return;
    carControl->Hit(isTrafficLight);
    // Must follow Hit, so that listeners read the lowered count.
    GameControl::RefreshLives();
    GameControl* control = GameControl::Instance.get();
    if (carControl->blood > 0 || !control) return;
    // With 2 lives, the second counted hit brings blood to 0 and ends the level here. If the level
    // had already ended, its first result stands and nothing more is stopped.
    if (!control->EndLevel(*this, EUITYPE::UILose)) return;
    KillTweens();
    control->isMove = false;
}

// ---- traffic light ----

void CollisionCheck::StopLights()
{
    for (const engine::Ref<engine::ParticleSystem>& light : lightEffects) {
        if (!light) continue;
        light->stop();
        // Stopping only ends emission; clearing removes the particles still in view, so two lamps
        // do not overlap.
        light->clear();
    }
}

void CollisionCheck::PlayLight(std::size_t index)
{
    // A short list or an empty slot simply shows no lamp.
    if (index < lightEffects.size() && lightEffects[index]) lightEffects[index]->play();
}

void CollisionCheck::ChildEffect(std::size_t child, bool play)
{
    if (child >= gameObject().childCount()) return;
    auto* effect = gameObject().child(child)->getComponent<engine::ParticleSystem>();
    if (!effect) return;
    if (play) {
        effect->play();
    } else {
        effect->stop();
        effect->clear();
    }
}

// Each phase shows its lamp, sets the stop line and schedules the next phase. The order is Red,
// RedEnding, Yellow, Green, GreenEnding, SecondYellow, then Red again. With the default times a
// round lasts 5 + 3 + 2 + 5 + 3 + 2 = 20 s, and the stop line is on for the first 8.
void CollisionCheck::EnterPhase(Phase phase)
{
    // The timers are timed invocations: they keep running while the stop line is switched off.
    switch (phase) {
    case Phase::Red:
        StopLights();
        PlayLight(0);
        ChildEffect(0, true);
        gameObject().setActive(true);
        invoke("Light", redTime, [this] { EnterPhase(Phase::RedEnding); });
        break;
    case Phase::RedEnding:
        StopLights();
        PlayLight(1);
        ChildEffect(0, false);
        ChildEffect(1, true);
        gameObject().setActive(true);
        invoke("Light", 3.f, [this] { EnterPhase(Phase::Yellow); });
        break;
    case Phase::Yellow:
        ChildEffect(1, false);
        StopLights();
        PlayLight(2);
        gameObject().setActive(false);
        // Yellow lasts one second longer than its field says: the default 1 gives 2 s.
        invoke("Light", yellowTime + 1.f, [this] { EnterPhase(Phase::Green); });
        break;
    case Phase::Green:
        StopLights();
        PlayLight(4);
        gameObject().setActive(false);
        invoke("Light", greenTime, [this] { EnterPhase(Phase::GreenEnding); });
        break;
    case Phase::GreenEnding:
        StopLights();
        PlayLight(5);
        gameObject().setActive(false);
        invoke("Light", 3.f, [this] { EnterPhase(Phase::SecondYellow); });
        break;
    // Same lamp and length as Yellow, but a separate phase because it leads to red instead of
    // green.
    case Phase::SecondYellow:
        StopLights();
        PlayLight(2);
        gameObject().setActive(false);
        invoke("Light", yellowTime + 1.f, [this] { EnterPhase(Phase::Red); });
        break;
    }
}

// ---- barrier ----

void CollisionCheck::update()
{
    if (!isTaiGan || !car) return;
    const engine::Vector3 d = transform().position() - car->transform().position();
    if (d.length() > distance) return;
    // Cleared so that the approach starts the barrier once; from then on LiftArm and LowerArm keep
    // each other going, wherever the car is.
    isTaiGan = false;
    invoke("Barrier", waitDurTime, [this] { LiftArm(); });
}

void CollisionCheck::MoveArm(int from, int to)
{
    // The tween holds its own reference and tests it, since the arm may be destroyed while moving.
    engine::Ref<engine::GameObject> arm = gan;
    engine::TweenManager::current()
        .fromTo<int>(this, [arm](int a) {
            if (arm) arm->transform().setLocalEulerAngles({static_cast<float>(a), 0.f, 0.f});
        }, from, to, 1.f)
        .setEase(engine::Ease::Linear)
        .setClock(engine::TweenTime::Game);
}

void CollisionCheck::LiftArm()
{
    MoveArm(0, -90);
    // Timed from the start of the lift: with throughTime 5 and a 1 s move, the arm stands open for
    // 4 s.
    invoke("Barrier", throughTime, [this] { LowerArm(); });
}

void CollisionCheck::LowerArm()
{
    MoveArm(-90, 0);
    // A waitDurTime below 1 would start the next lift before this lowering has finished.
    invoke("Barrier", waitDurTime, [this] { LiftArm(); });
}

// ---- bobbing ----

void CollisionCheck::Bob()
{
    // One round takes 0.5 + 3 + 0.5 + 2 = 6 s. The handle is kept so that KillTweens can end the
    // endless loop.
    m_bob = engine::TweenManager::current().sequence()
        .append(engine::TransformTweens::localMoveAxis(gameObject(), engine::Axis::Z, -0.018f, 0.5f)
                    .setEase(engine::Ease::Linear))
        .appendInterval(3.f)
        .append(engine::TransformTweens::localMoveAxis(gameObject(), engine::Axis::Z, 0.f, 0.5f)
                    .setEase(engine::Ease::Linear))
        .appendInterval(2.f)
        .setLoops(-1)
        .setClock(engine::TweenTime::Game);
}
