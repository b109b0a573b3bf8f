/*
 * Turns the controller's gestures into movement of this object and a zoom value on the camera, pan
 * first and zoom second. The pan projects both finger positions onto a horizontal plane and shifts
 * the object by their difference. Camera and controller are looked up on each use instead of
 * cached, and an update without either does nothing.
 */
#include "engine/camera/TouchCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/FieldVisitor.h"
#include "engine/input/TouchInputController.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// std::clamp with the limits in either order (scene content may give them swapped).
float within(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

}  // namespace

void TouchCamera::setPanBounds(Vector2 min, Vector2 max)
{
    m_boundsMin = min;
    m_boundsMax = max;
}

Camera* TouchCamera::camera() const { return gameObject().getComponentInChildren<Camera>(); }

TouchInputController* TouchCamera::controller() const { return gameObject().getComponent<TouchInputController>(); }

float TouchCamera::zoom() const
{
    const Camera* c = camera();
    if (!c) return 0.f;
    return c->orthographic() ? c->orthographicSize() : c->fieldOfView();
}

bool TouchCamera::isDragging() const
{
    TouchInputController* input = controller();
    return isActiveAndEnabled() && input && input->isActiveAndEnabled() && input->isDragging();
}

void TouchCamera::onEnable()
{
    if (TouchInputController* input = controller()) input->ignoreHeldFingers();
}

void TouchCamera::update()
{
    TouchInputController* input = controller();
    Camera* c = camera();
    if (!input || !input->isActiveAndEnabled() || !c) return;
    const TouchInputController::Gestures& g = input->gestures();
    if (g.pan) pan(*c, g.panFrom, g.panTo);
    // The pinch scales first, then the wheel subtracts: zoom 40 with scale 0.5 and one notch of
    // the default step gives 40 * 0.5 - 1 * 2 = 18. Without input the call is skipped, as it would
    // clamp a zoom set from code.
    if (g.pinchScale != 1.f || g.wheel != 0.f) setZoom(*c, zoom() * g.pinchScale - g.wheel * m_wheelStep);
}

std::optional<Vector3> TouchCamera::groundPoint(const Camera& camera, Vector2 screen) const
{
    const Ray ray = camera.screenPointToRay(screen);
    // A ray almost level with the ground would divide by nearly zero and land extremely far away.
    if (std::fabs(ray.direction.y) < 1e-6f) return std::nullopt;
    // From height 10 with direction.y -0.5 and ground 0, t is (0 - 10) / -0.5 = 20. A negative t
    // puts the plane behind the ray's origin.
    const float t = (m_groundHeight - ray.origin.y) / ray.direction.y;
    if (t < 0.f) return std::nullopt;
    return ray.origin + ray.direction * t;
}

void TouchCamera::pan(const Camera& camera, Vector2 from, Vector2 to)
{
    const auto a = groundPoint(camera, from);
    const auto b = groundPoint(camera, to);
    if (!a || !b) return;  // the view does not meet the ground there
    // Start minus end, because the object moves against the finger: dragging from ground x 3 to x
    // 5 shifts it by -2, which brings point 3 under the finger.
    const Vector3 shift = *a - *b;
    Vector3 p = transform().position();
    p.x = within(p.x + shift.x, m_boundsMin.x, m_boundsMax.x);
    // The bounds are two-dimensional, so their y holds the world z limit; the object's height is
    // left alone.
    p.z = within(p.z + shift.z, m_boundsMin.y, m_boundsMax.y);
    transform().setPosition(p);
}

void TouchCamera::setZoom(Camera& camera, float zoom)
{
    zoom = within(zoom, m_minZoom, m_maxZoom);
    if (camera.orthographic())
        camera.setOrthographicSize(zoom);
    else
        camera.setFieldOfView(zoom);
}

void TouchCamera::fields(FieldVisitor& v)
{
    v.field("boundsMin", m_boundsMin);
    v.field("boundsMax", m_boundsMax);
    v.field("minZoom", m_minZoom);
    v.field("maxZoom", m_maxZoom);
    v.field("wheelStep", m_wheelStep);
    v.field("groundHeight", m_groundHeight);
}

}  // namespace engine
