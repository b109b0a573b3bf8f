#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {

class Camera;
class TouchInputController;

// Drag to pan and pinch or wheel to zoom a map camera, fed by the TouchInputController on
// the same object. It moves its own object (the rig; the Camera sits on it or below it) so
// that the ground point under the dragging finger stays under it, then keeps the object's
// x and z inside the pan bounds. Zoom is the camera's orthographic size, or its field of
// view for a perspective camera (larger shows more): a pinch scales it by the fingers'
// distance ratio, each wheel notch takes wheelStep off, and the result is kept inside
// [minZoom, maxZoom]. The range is applied on input only, so a zoom set from code (a
// focus tween) stays where it was put until the player zooms.
//
// Switching off either this or its controller stops panning and zooming; a finger held
// while it is switched back on is ignored until it lifts.
class TouchCamera final : public Behaviour {
public:
    // World x and z limits of the object's position.
    Vector2 boundsMin() const { return m_boundsMin; }
    Vector2 boundsMax() const { return m_boundsMax; }
    void setPanBounds(Vector2 min, Vector2 max);
    float minZoom() const { return m_minZoom; }
    float maxZoom() const { return m_maxZoom; }
    void setMinZoom(float zoom) { m_minZoom = zoom; }
    void setMaxZoom(float zoom) { m_maxZoom = zoom; }
    float wheelStep() const { return m_wheelStep; }
    void setWheelStep(float step) { m_wheelStep = step; }
    // Height of the ground plane the fingers drag.
    float groundHeight() const { return m_groundHeight; }
    void setGroundHeight(float y) { m_groundHeight = y; }

    // The camera's size or field of view now; 0 without a camera.
    float zoom() const;
    // The controller has a drag or a pinch going (a tap is none).
    bool isDragging() const;

    Camera* camera() const;
    TouchInputController* controller() const;

    void fields(FieldVisitor& v) override;

protected:
    void onEnable() override;
    void update() override;

private:
    std::optional<Vector3> groundPoint(const Camera& camera, Vector2 screen) const;
    void pan(const Camera& camera, Vector2 from, Vector2 to);
    void setZoom(Camera& camera, float zoom);

    Vector2 m_boundsMin{-100.f, -100.f};
    Vector2 m_boundsMax{100.f, 100.f};
    float m_minZoom = 10.f;
    float m_maxZoom = 70.f;
    float m_wheelStep = 2.f;
    float m_groundHeight = 0.f;
};

}  // namespace engine
