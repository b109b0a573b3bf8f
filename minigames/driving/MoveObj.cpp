/*
 * Moves an object back and forth between its starting local position and `endPos` by setting its
 * body's velocity in each physics step. Two flags say which end it is heading for; reaching that
 * end stops it, turns it round and schedules the next leg through a timer. A collision with the
 * car or one of its wheels is passed to CarControl, then refreshes the HUD's lives and may end the
 * level as lost.
 */
#include "minigames/driving/MoveObj.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/media/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "minigames/driving/CarControl.h"
#include "minigames/driving/DrivingLevel.h"
#include "minigames/driving/GameControl.h"

#include <string>

namespace {

// Slack in local units, since a body moved by velocity seldom lands exactly on the end point.
constexpr float kArrived = 0.01f;

}  // namespace

void MoveObj::fields(engine::FieldVisitor& v)
{
    v.field("endPos", endPos);
    v.field("startWaitTime", startWaitTime);
    v.field("endWaitTime", endWaitTime);
    v.field("speed", speed);
    v.field("wolkOrRun", wolkOrRun);
    v.field("isMove", isMove);
    v.field("isBackToStart", isBackToStart);
    v.field("isStartToEnd", isStartToEnd);
}

void MoveObj::awake()
{
    startPos = transform().localPosition();
    Play("lineup");
    invoke("Walk", startWaitTime, [this] { isMove = true; });
}

void MoveObj::Play(const char* clip)
{
    engine::ClipPlayer* player = gameObject().getComponentInChildren<engine::ClipPlayer>(true);
    // fixedUpdate asks for the walking clip in every step, so a clip already current is left
    // running instead of being restarted.
    if (player && player->currentClip() != clip) player->play(clip);
}

void MoveObj::SetVelocity(engine::Vector3 v)
{
    if (auto* body = gameObject().getComponent<engine::Body>()) body->setVelocity(v);
}

void MoveObj::Arrive(float wait)
{
    isMove = false;
    Play("lineup");
    SetVelocity({});
    // Motion follows forward(), so this half turn is what sends the next leg the other way.
    transform().rotate({0.f, 180.f, 0.f});
    invoke("Walk", wait, [this] { isMove = true; });
}

void MoveObj::fixedUpdate()
{
    if (!isMove) return;
    const engine::Vector3 at = transform().localPosition();
    // Swapping the flags keeps this end from counting as reached again when the next leg starts,
    // with the object still standing on it.
    if (isStartToEnd && engine::Vector3::distance(at, endPos) <= kArrived) {
        isBackToStart = true;
        isStartToEnd = false;
        Arrive(startWaitTime);
        return;
    }
    if (isBackToStart && engine::Vector3::distance(at, startPos) <= kArrived) {
        isBackToStart = false;
        isStartToEnd = true;
        Arrive(endWaitTime);
        return;
    }
    Play(wolkOrRun < 0 ? "walk" : "run");
    SetVelocity(transform().forward() * speed);
}

void MoveObj::onCollisionEnter(engine::Collider& other)
{
    const std::string& tag = other.gameObject().tag();
    if (tag != "Player" && tag.find("Wheel") == std::string::npos) return;
    CarControl* car = DrivingLevel::CarOf(other.gameObject());
    if (!car) return;
    car->Hit(false);
    GameControl::RefreshLives();
    GameControl* control = GameControl::Instance.get();
    if (!control) return;
    if (car->blood <= 0 && control->EndLevel(*this, EUITYPE::UILose)) control->isMove = false;
    if (control->car_anim) {
        if (tag.find("F_") != std::string::npos) control->car_anim->play("F_Stop");
        if (tag.find("B_") != std::string::npos) control->car_anim->play("B_Stop");
    }
}
