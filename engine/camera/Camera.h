#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

// A view of the world from its object's transform, looking along the transform's forward
// axis with its up axis up. Its picture is the screen (Canvas::screenSize()).
//
// Screen points are pixels (origin bottom-left, y up) with z the distance in front of the
// camera along its forward axis, in world units. An orthographic camera shows
// orthographicSize world units from the centre to the top edge; a perspective camera has a
// vertical field of view in degrees.
class Camera final : public Behaviour {
public:
    bool orthographic() const { return m_orthographic; }
    void setOrthographic(bool v) { m_orthographic = v; }
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float v) { m_orthographicSize = v; }
    float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float v) { m_fieldOfView = v; }
    float nearClipPlane() const { return m_near; }
    void setNearClipPlane(float v) { m_near = v; }
    float farClipPlane() const { return m_far; }
    void setFarClipPlane(float v) { m_far = v; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 worldToScreenPoint(Vector3 world) const;
    // From the near plane through the screen point; the direction has unit length.
    Ray screenPointToRay(Vector2 screen) const;

    // The first enabled camera tagged "MainCamera" in the current scene (in the order the
    // cameras were enabled), or null.
    static Camera* main();

    void fields(FieldVisitor& v) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Half the visible width and height at a distance in front of the camera.
    Vector2 halfExtents(float distance) const;

    bool m_orthographic = false;
    float m_orthographicSize = 5.f;
    float m_fieldOfView = 60.f;
    float m_near = 0.3f;
    float m_far = 1000.f;
};

}  // namespace engine
