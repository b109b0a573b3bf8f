/*
 * Converts between screen pixels and world points, and keeps the list of enabled cameras from
 * which main() picks. Both conversions take the half-size of the view at a depth from halfExtents,
 * so one undoes the other where that size is not zero. The list is filled by onEnable and
 * onDisable and is shared by the whole process, hence main() also filters by scene.
 */
#include "engine/camera/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

std::vector<Ref<Camera>>& enabledCameras()
{
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

int Camera::pixelWidth() const { return static_cast<int>(Canvas::screenSize().x); }

int Camera::pixelHeight() const { return static_cast<int>(Canvas::screenSize().y); }

float Camera::aspect() const
{
    const Vector2 s = Canvas::screenSize();
    return s.y > 0.f ? s.x / s.y : 1.f;
}

Vector2 Camera::halfExtents(float distance) const
{
    // At the default 60 degrees and distance 10 the half height is 10 * tan(30 degrees), about
    // 5.77. An orthographic view has the same size at every distance.
    const float h = m_orthographic ? m_orthographicSize : distance * std::tan(m_fieldOfView * 0.5f * mathf::Deg2Rad);
    return {h * aspect(), h};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const
{
    const Vector2 px = Canvas::screenSize();
    const Vector2 half = halfExtents(screen.z);
    // Maps pixels to -1..1 across the picture: at width 1920, pixel 1440 gives 1440 / 1920 * 2 - 1
    // = 0.5, halfway from the centre to the right edge.
    const float x = (px.x > 0.f ? screen.x / px.x * 2.f - 1.f : 0.f) * half.x;
    const float y = (px.y > 0.f ? screen.y / px.y * 2.f - 1.f : 0.f) * half.y;
    const Transform& t = transform();
    return t.position() + t.rotation() * Vector3{x, y, screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const
{
    const Transform& t = transform();
    // The inverse rotation puts the offset into the camera's own axes, so local.z is the depth
    // that halfExtents needs.
    const Vector3 local = t.rotation().inverse() * (world - t.position());
    const Vector2 px = Canvas::screenSize();
    const Vector2 half = halfExtents(local.z);
    // Behind a perspective camera (or on its plane) there is no picture; the point is
    // mirrored as the projection gives it, and z < 0 says so.
    const float sx = half.x != 0.f ? local.x / half.x : 0.f;
    const float sy = half.y != 0.f ? local.y / half.y : 0.f;
    return {(sx + 1.f) * 0.5f * px.x, (sy + 1.f) * 0.5f * px.y, local.z};
}

Ray Camera::screenPointToRay(Vector2 screen) const
{
    const Vector3 origin = screenToWorldPoint({screen.x, screen.y, m_near});
    // Orthographic rays are parallel. Perspective rays fan out from the camera position, which
    // needs a near distance other than 0, or both points coincide.
    const Vector3 direction = m_orthographic ? transform().forward() : (origin - transform().position()).normalized();
    return {origin, direction};
}

Camera* Camera::main()
{
    if (!Engine::hasCurrent()) return nullptr;
    const Scene& scene = Engine::current().scene();
    auto& all = enabledCameras();
    // Drops references to destroyed cameras, so the loop below can dereference each entry.
    std::erase_if(all, [](const Ref<Camera>& r) { return !r; });
    for (const Ref<Camera>& r : all) {
        Camera* c = r.get();
        if (&c->gameObject().scene() == &scene && c->isActiveAndEnabled() && c->gameObject().compareTag("MainCamera"))
            return c;
    }
    return nullptr;
}

void Camera::onEnable()
{
    auto& all = enabledCameras();
    if (std::find(all.begin(), all.end(), Ref<Camera>(*this)) == all.end()) all.emplace_back(*this);
}

void Camera::onDisable()
{
    std::erase_if(enabledCameras(), [this](const Ref<Camera>& r) { return !r || r.get() == this; });
}

void Camera::fields(FieldVisitor& v)
{
    v.field("orthographic", m_orthographic);
    v.field("orthographicSize", m_orthographicSize);
    v.field("fieldOfView", m_fieldOfView);
    v.field("nearClipPlane", m_near);
    v.field("farClipPlane", m_far);
}

}  // namespace engine
