/*
 * While the controller's isCheckRay is set, each sensor casts a ray along its right axis every
 * frame and notes whether the object hit carries the sensor's own tag. A match also remembers that
 * object's parent as the parking spot and runs CheckWin, which looks at the sensors of the whole
 * car.
 */
#include "minigames/driving/RayScript.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/util/GFUtil.h"
#include "minigames/driving/DrivingLevel.h"
#include "minigames/driving/GameControl.h"

void RayScript::fields(engine::FieldVisitor& v)
{
    v.field("isInFinish", isInFinish);
}

void RayScript::update()
{
    GameControl* control = GameControl::Instance.get();
    if (!control || !control->isCheckRay) return;
    const engine::Ray ray{transform().position(), transform().right()};
    const auto hit = engine::Engine::current().physics().raycast(ray);
    // A ray that hits nothing leaves isInFinish as it was; hitting an object with another tag
    // clears it.
    if (!hit) return;
    if (hit->object->tag() == gameObject().tag()) {
        isInFinish = true;
        chewei = hit->object->parent();
        CheckWin();
    } else {
        isInFinish = false;
    }
}

void RayScript::CheckWin()
{
    engine::GameObject* car = gameObject().parent();
    GameControl* control = GameControl::Instance.get();
    if (!car || !control) return;
    int inSpot = 0;
    for (RayScript* sensor : car->getComponentsInChildren<RayScript>()) {
        if (!sensor->enabled()) continue;
        // The first two enabled sensors must both match: in, in, out wins at the second, while in,
        // out, in stops with a count of 1.
        if (!sensor->isInFinish) break;
        if (++inSpot < 2) continue;
        // One end per level: a goal already reached, or a lost level, keeps its own.
        if (!control->EndLevel(*this, EUITYPE::UIFinish)) return;
        DrivingLevel::PlaySound("completesound");
        GF::GFUtil::Vibrate_Android(10);
        control->isMove = false;
        control->isCheckRay = false;
        control->isWin = true;
        if (chewei && chewei->childCount() > 0) DrivingLevel::PlayEffects(chewei->child(0));
    }
}
