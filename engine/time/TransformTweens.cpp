/*
 * Builds tweens that move, turn and scale a game object. Positions and scales go through value,
 * which wraps a getter and a setter in a ValueDriver; rotations and paths use drivers of their
 * own, and all of them end in drive, which hands the driver to the current TweenManager. The two
 * drivers that turn to a target read their start in begin, not when built. The drivers and lambdas
 * defined here keep a raw Transform pointer, so they must not run once the object is gone.
 */
#include "engine/time/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/time/PathDriver.h"
#include "engine/time/TweenManager.h"

#include <cmath>
#include <memory>

namespace engine {
namespace {

// Returns a reference, so one helper serves both reading and writing an axis. Z and values outside
// the enum give z.
float& component(Vector3& v, Axis axis)
{
    switch (axis) {
    case Axis::X:
        return v.x;
    case Axis::Y:
        return v.y;
    case Axis::Z:
        break;
    }
    return v.z;
}

Quaternion normalized(Quaternion q)
{
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A zero length gives the default quaternion instead of a division by zero.
    return n > 0.f ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion{};
}

// Euler angles, each axis the short way to its target.
class EulerDriver final : public TweenDriver {
public:
    EulerDriver(Transform& t, Vector3 target, bool local) : m_t(&t), m_target(target), m_local(local) {}
    void begin() override
    {
        m_start = m_local ? m_t->localEulerAngles() : m_t->eulerAngles();
        // From 350 to 10 the change is +20, not -340, so halfway the angle is 360. With one loop
        // increment, halfway is 350 + 20 * 1.5 = 380.
        m_change = {mathf::deltaAngle(m_start.x, m_target.x), mathf::deltaAngle(m_start.y, m_target.y),
                    mathf::deltaAngle(m_start.z, m_target.z)};
    }
    void apply(float eased, long increments) override
    {
        // Ending on the target itself keeps the authored angles tidy (10, not 370).
        const Vector3 e = eased == 1.f && increments == 0 ? m_target : m_start + m_change * (eased + float(increments));
        if (m_local)
            m_t->setLocalEulerAngles(e);
        else
            m_t->setEulerAngles(e);
    }

private:
    Transform* m_t;
    Vector3 m_target, m_start, m_change;
    bool m_local;
};

class QuaternionDriver final : public TweenDriver {
public:
    QuaternionDriver(Transform& t, Quaternion target, bool local) : m_t(&t), m_target(target), m_local(local) {}
    void begin() override { m_start = m_local ? m_t->localRotation() : m_t->rotation(); }
    void apply(float eased, long /*increments*/) override
    {
        // Increments are ignored, so a loop that counts them up shows the same arc again and does
        // not turn further.
        const Quaternion q = Quaternion::slerp(m_start, m_target, eased);
        if (m_local)
            m_t->setLocalRotation(q);
        else
            m_t->setRotation(q);
    }

private:
    Transform* m_t;
    Quaternion m_target, m_start;
    bool m_local;
};

// Turns on top of the current rotation by the step since the last update, so it adds up
// with other rotations of the object.
class RotateByDriver final : public TweenDriver {
public:
    RotateByDriver(Transform& t, Vector3 change) : m_t(&t), m_change(change) {}
    // Starts over with nothing applied, so the first step is the whole turn up to that point.
    void begin() override { m_applied = {}; }
    void apply(float eased, long increments) override
    {
        // For a change of 90 about y, going from eased 0.25 to 0.5 finds m_applied at 22.5 degrees
        // and now at 45, and the object turns by the 22.5 between them. Scaling the angles before
        // the conversion lets a change such as 720 make full turns.
        const Quaternion now = Quaternion::euler(m_change * (eased + float(increments)));
        // Normalised, so an endless spin does not drift off a unit rotation.
        m_t->setLocalRotation(normalized(m_t->localRotation() * m_applied.inverse() * now));
        m_applied = now;
    }

private:
    Transform* m_t;
    Vector3 m_change;
    Quaternion m_applied;
};

Tween drive(GameObject& o, std::unique_ptr<TweenDriver> driver, float duration)
{
    return TweenManager::current().drive(&o, std::move(driver), duration);
}

template <class T>
Tween value(GameObject& o, typename ValueDriver<T>::Getter get, typename ValueDriver<T>::Setter set, T end, bool relative,
            float duration)
{
    auto d = relative ? ValueDriver<T>::by(std::move(get), std::move(set), end)
                      : ValueDriver<T>::to(std::move(get), std::move(set), end);
    return drive(o, std::make_unique<ValueDriver<T>>(std::move(d)), duration);
}

Tween position(GameObject& o, Vector3 v, bool local, bool relative, float duration)
{
    Transform* t = &o.transform();
    if (local)
        return value<Vector3>(o, [t] { return t->localPosition(); }, [t](Vector3 p) { t->setLocalPosition(p); }, v,
                              relative, duration);
    return value<Vector3>(o, [t] { return t->position(); }, [t](Vector3 p) { t->setPosition(p); }, v, relative,
                          duration);
}

}  // namespace

Tween TransformTweens::moveTo(GameObject& o, Vector3 p, float d) { return position(o, p, false, false, d); }

Tween TransformTweens::localMoveTo(GameObject& o, Vector3 p, float d) { return position(o, p, true, false, d); }

// The change is along world axes here and along the parent's axes in localMoveBy, so under a
// turned parent the same vector moves the object another way.
Tween TransformTweens::moveBy(GameObject& o, Vector3 c, float d) { return position(o, c, false, true, d); }

Tween TransformTweens::localMoveBy(GameObject& o, Vector3 c, float d) { return position(o, c, true, true, d); }

Tween TransformTweens::localMoveAxis(GameObject& o, Axis axis, float v, float d)
{
    Transform* t = &o.transform();
    return value<float>(
        o,
        [t, axis] {
            Vector3 p = t->localPosition();
            return component(p, axis);
        },
        [t, axis](float x) {
            // The vector is read afresh on each write so that only the chosen axis changes; a
            // tween on x leaves another tween's y in place.
            Vector3 p = t->localPosition();
            component(p, axis) = x;
            t->setLocalPosition(p);
        },
        v, false, d);
}

Tween TransformTweens::rotateTo(GameObject& o, Vector3 euler, float d)
{
    return drive(o, std::make_unique<EulerDriver>(o.transform(), euler, false), d);
}

Tween TransformTweens::localRotateTo(GameObject& o, Vector3 euler, float d)
{
    return drive(o, std::make_unique<EulerDriver>(o.transform(), euler, true), d);
}

// Slerp follows one arc between the two rotations, while rotateTo changes three angles separately,
// so the ways there can differ even when both end in the same rotation.
Tween TransformTweens::rotateToQuaternion(GameObject& o, Quaternion q, float d)
{
    return drive(o, std::make_unique<QuaternionDriver>(o.transform(), q, false), d);
}

Tween TransformTweens::localRotateToQuaternion(GameObject& o, Quaternion q, float d)
{
    return drive(o, std::make_unique<QuaternionDriver>(o.transform(), q, true), d);
}

Tween TransformTweens::localRotateBy(GameObject& o, Vector3 change, float d)
{
    return drive(o, std::make_unique<RotateByDriver>(o.transform(), change), d);
}

Tween TransformTweens::scaleTo(GameObject& o, Vector3 s, float d)
{
    Transform* t = &o.transform();
    return value<Vector3>(o, [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); }, s, false, d);
}

Tween TransformTweens::scaleTo(GameObject& o, float s, float d) { return scaleTo(o, Vector3{s, s, s}, d); }

Tween TransformTweens::scaleAxis(GameObject& o, Axis axis, float v, float d)
{
    Transform* t = &o.transform();
    return value<float>(
        o,
        [t, axis] {
            Vector3 s = t->localScale();
            return component(s, axis);
        },
        [t, axis](float x) {
            // As in localMoveAxis, the other two axes are read back on each write and keep what
            // other tweens gave them.
            Vector3 s = t->localScale();
            component(s, axis) = x;
            t->setLocalScale(s);
        },
        v, false, d);
}

Tween TransformTweens::path(GameObject& o, const std::vector<Vector3>& wayPoints, float d, PathType type, bool faceAlong)
{
    // The Path is built during this call, not when the tween begins.
    return drive(o, std::make_unique<PathDriver>(o, Path(wayPoints, type), faceAlong), d);
}

}  // namespace engine
