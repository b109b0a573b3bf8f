/*
 * Turns presses, drags and releases on the wheel image into steering, car motion and car sounds. A
 * press sets the car moving and takes a reference angle; each drag turns the wheel against that
 * reference, adds the change to `rotation`, and derives from it `axis` and the yaw of the
 * controller's wheels. A release stops the car and enables SteeringWheelRotateBack, which unwinds
 * the same `rotation` to zero. The level's state is shared through GameControl::Instance, and
 * steering works only while its isMove is set.
 */
#include "minigames/driving/SteeringWheel.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/media/ClipPlayer.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "framework/util/GFUtil.h"
#include "minigames/driving/DrivingLevel.h"
#include "minigames/driving/GameControl.h"
#include "minigames/driving/SteeringWheelRotateBack.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr float kRadToDeg = 57.29578f;
const char* const kPullAway = "汽车从静止启动到进入循环";

// Wraps an angle difference into (-180, 180], so passing the 0/360 seam counts as a small turn:
// going from 5 to 355 degrees gives -350, which becomes 10.
float Reduce180(float degrees)
{
    while (degrees > 180.f) degrees -= 360.f;
    while (degrees <= -180.f) degrees += 360.f;
    return degrees;
}

// "x,y" in screen pixels, invariant digits.
std::optional<engine::Vector2> ParsePoint(const std::string& text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    engine::Vector2 p;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [xEnd, xErr] = std::from_chars(begin, begin + comma, p.x);
    auto [yEnd, yErr] = std::from_chars(begin + comma + 1, end, p.y);
    // Each number must use up its whole part: "12,34" is accepted, while "12, 34", "12," and
    // "1,2,3" are refused.
    if (xErr != std::errc() || yErr != std::errc() || xEnd != begin + comma || yEnd != end) return std::nullopt;
    return p;
}

// Looks the controller up when it runs, because the timers call it seconds after the press, when
// the controller may be gone.
void StopCarSounds()
{
    if (GameControl* control = GameControl::Instance.get()) control->StopAllAudio();
}

}  // namespace

void SteeringWheel::operations(engine::OperationTable<SteeringWheel>& ops)
{
    // The text forms take the pointer as "x,y" (screen pixels), for scripts and bindings.
    ops.add("OnPointerDown", &SteeringWheel::PressAt);
    ops.add("RotateWheel", &SteeringWheel::DragTo);
    ops.add("OnDragEnd", &SteeringWheel::OnDragEnd);
}

void SteeringWheel::PressAt(const std::string& pointer)
{
    if (auto p = ParsePoint(pointer)) OnPointerDown(*p);
}

void SteeringWheel::DragTo(const std::string& pointer)
{
    if (auto p = ParsePoint(pointer)) RotateWheel(*p);
}

void SteeringWheel::fields(engine::FieldVisitor& v)
{
    v.field("steeringWheel", steeringWheel);
    v.field("backToZeroDegreeRotation", backToZeroDegreeRotation);
    v.field("zRot", zRot);
    v.field("maxAngle", maxAngle);
    v.field("returnValue", returnValue);
    v.field("spinBackToCenter", spinBackToCenter);
    v.field("spinBackToCenterPositionSpeed", spinBackToCenterPositionSpeed);
    v.field("spNormal", spNormal);
    v.field("spPlay", spPlay);
}

void SteeringWheel::onPointerDown(engine::PointerEventData& event)
{
    OnPointerDown(event.position);
}

void SteeringWheel::onDrag(engine::PointerEventData& event)
{
    RotateWheel(event.position);
}

void SteeringWheel::onPointerUp(engine::PointerEventData&)
{
    OnDragEnd();
}

float SteeringWheel::PointerAngle(engine::Vector2 pointer) const
{
    const engine::GameObject* wheel = steeringWheel ? steeringWheel.get() : &gameObject();
    const engine::Vector3 at = wheel->transform().position();
    // The angle is 0 where the pointer shares the wheel's x and has a smaller y, and a quarter
    // turn where it shares the y and has a smaller x. The wheel's position must therefore be in
    // screen pixels, like the pointer.
    return std::atan2(at.x - pointer.x, at.y - pointer.y);
}

float SteeringWheel::WheelZ() const
{
    const engine::GameObject* wheel = steeringWheel ? steeringWheel.get() : &gameObject();
    return wheel->transform().eulerAngles().z;
}

void SteeringWheel::SetWheelZ(float degrees)
{
    engine::GameObject* wheel = steeringWheel ? steeringWheel.get() : &gameObject();
    wheel->transform().setEulerAngles({0.f, 0.f, degrees});
}

void SteeringWheel::TakeReference()
{
    // zRot stores the wheel's angle plus the pointer's, so that taking the pointer's angle off
    // again leaves the wheel where it is instead of making it jump to the pointer. With the wheel
    // at 30 and the pointer at 50 degrees zRot is 80; a drag to 60 then sets the wheel to 20.
    angle = PointerAngle(m_pointer);
    zRot = WheelZ() + angle * kRadToDeg;
    SetWheelZ(zRot - angle * kRadToDeg);
}

void SteeringWheel::ShowSprite(const engine::AssetRef<engine::Sprite>& sprite)
{
    engine::Image* image = gameObject().getComponent<engine::Image>();
    if (!image || !sprite) return;
    image->setSprite(sprite);
    image->setNativeSize();
}

void SteeringWheel::EnableRotateBack(bool enable)
{
    if (backToZeroDegreeRotation) backToZeroDegreeRotation->setEnabled(enable);
}

void SteeringWheel::OnPointerDown(engine::Vector2 pointer)
{
    m_pointer = pointer;
    GameControl* control = GameControl::Instance.get();
    if (!control) return;
    ShowSprite(spPlay);
    control->StopAllAudio();
    DrivingLevel::PlaySound(kPullAway);
    if (control->car_anim) control->car_anim->play("Idle");

    // The first press of a level starts the car half a second late; isFirstClick stays true until
    // that timer or a release clears it.
    if (control->isFirstClick) {
        control->StopAllAudio();
        DrivingLevel::Timer(gameObject(), 0.5f, [this] {
            // The level may have ended or closed during the delay, so the controller is fetched
            // again and LevelOver is asked at this moment, not at the press.
            GameControl* c = GameControl::Instance.get();
            if (!c) return;
            StopCarSounds();
            DrivingLevel::PlaySound(kPullAway);
            c->isFirstClick = false;
            if (!c->LevelOver()) c->isMove = true;
            // The spin back must be off before the reference is taken, or it would go on turning
            // the wheel away from that reference.
            EnableRotateBack(false);
            TakeReference();
            DrivingLevel::Timer(gameObject(), 3.f, [] {
                StopCarSounds();
                DrivingLevel::PlaySound("汽车循环行驶", true);
            });
        });
        return;
    }
    DrivingLevel::PlaySound(kPullAway);
    if (!control->LevelOver()) control->isMove = true;
    EnableRotateBack(false);
    TakeReference();
    DrivingLevel::Timer(gameObject(), 3.f, [] {
        StopCarSounds();
        DrivingLevel::StopSound(kPullAway);
    });
}

void SteeringWheel::RotateWheel(engine::Vector2 pointer)
{
    // Stored even while the car stands still: the delayed first start takes its reference from the
    // latest pointer, not from where the press began.
    m_pointer = pointer;
    GameControl* control = GameControl::Instance.get();
    if (!control || !control->isMove) return;

    const float a = WheelZ();
    angle = PointerAngle(pointer);
    // The wheel's Euler angle cannot tell one full turn from none, so the turn is summed from
    // small changes, old angle minus new. Going from 30 to 20 degrees adds 10, which is why the
    // wheel's z has the opposite sign to `rotation`.
    rotation += Reduce180(a - (zRot - angle * kRadToDeg));
    if (rotation > maxAngle) {
        rotation = maxAngle;
        SetWheelZ(-maxAngle);
    } else if (rotation < -maxAngle) {
        rotation = -maxAngle;
        SetWheelZ(maxAngle);
    } else {
        SetWheelZ(zRot - angle * kRadToDeg);
    }
    // Taken again after the clamp, so that at the limit a drag the other way turns the wheel at
    // once instead of first undoing the pointer's overshoot.
    zRot = WheelZ() + angle * kRadToDeg;
    // With returnValue 1 and maxAngle 360, a rotation of 90 gives an axis of 0.25 and below it a
    // wheel yaw of 10 degrees.
    axis = returnValue / maxAngle * rotation;

    const float steer = std::clamp(axis, -40.f, 40.f) * 40.f;
    for (const engine::Ref<engine::GameObject>& wheel : control->wheels) {
        if (!wheel) continue;
        engine::Transform& t = wheel->transform();
        t.setLocalEulerAngles({t.localEulerAngles().x, steer, 0.f});
    }
}

void SteeringWheel::OnDragEnd()
{
    ShowSprite(spNormal);
    // With this off, a release changes only the sprite, and none of the stopping below runs.
    if (!spinBackToCenter) return;
    engine::TweenManager::current().kill(gameObject());
    GameControl* control = GameControl::Instance.get();
    if (!control) return;

    if (!control->isWin) {
        GF::GFUtil::Vibrate_Android(10);
        control->StopAllAudio();
        // A release inside the half-second delay also ends the first-press phase, so the next
        // press sets the car moving without a wait.
        control->isFirstClick = false;
        DrivingLevel::PlaySound("汽车行驶进入静止时");
        DrivingLevel::Timer(gameObject(), 1.2f, [] {
            StopCarSounds();
            DrivingLevel::PlaySound("汽车静止时", true);
        });
    }
    control->StopAllAudio();
    EnableRotateBack(true);
    control->isMove = false;
    control->curSpeed = 0.f;
    if (control->car_anim) control->car_anim->play(control->dir <= 0 ? "B_Stop" : "F_Stop");
}
