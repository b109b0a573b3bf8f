/*
 * Places the object at the eased distance along the path, then turns it along a short chord.
 */
#include "engine/time/PathDriver.h"

#include "engine/core/GameObject.h"


namespace engine {

PathDriver::PathDriver(GameObject& object, Path path, bool faceAlong)
    : m_object(&object), m_path(std::move(path)), m_faceAlong(faceAlong)
{
}

void PathDriver::apply(float eased, long increments)
{
    // Incremental loops carry on from the end, shifted by the whole path each pass.
    const auto& samples = m_path.samples();
    // A path from x = 0 to 4 shifts by 8 when increments is 2.
    const Vector3 shift =
        samples.empty() || increments == 0 ? Vector3{} : (samples.back() - samples.front()) * float(increments);

    Transform& t = m_object->transform();
    const Vector3 here = m_path.pointAt(eased) + shift;
    t.setPosition(here);
    if (!m_faceAlong) return;
    Vector3 dir = m_path.pointAt(eased + kLookAhead) + shift - here;
    // At the end pointAt clamps and looking ahead finds no distance, so the direction comes from
    // just behind; if that is empty too, the rotation stays.
    if (dir.sqrLength() < 1e-10f) dir = here - (m_path.pointAt(eased - kLookAhead) + shift);
    if (dir.sqrLength() < 1e-10f) return;
    t.setRotation(Quaternion::lookRotation(dir.normalized()));
}

}  // namespace engine
