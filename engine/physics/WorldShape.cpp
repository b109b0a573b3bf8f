/*
 * Builds oriented boxes and spheres in world space and answers overlap, containment and ray
 * queries on them. The two factories store sizes as absolute values and work out the half size of
 * the axis-aligned bounds once. Box queries project points onto the box axes, so those axes must
 * be unit length and perpendicular; nothing here normalizes them. Overlap chooses its test by the
 * pair of shapes: centre distance, closest point on the box, or separating axes.
 */
#include "engine/physics/WorldShape.h"

#include <cmath>

namespace engine {
namespace {

float component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

bool boxesOverlap(const WorldShape& a, const WorldShape& b)
{
    // Separating axes: the three faces of each box and the nine edge cross products.
    const Vector3 d = b.centre() - a.centre();
    // The axis need not be unit length, since both sides of the final comparison scale with it.
    // The strict > there lets boxes that only touch count as overlapping.
    auto separated = [&](Vector3 axis) {
        if (axis.sqrLength() < 1e-10f) return false;  // parallel edges: covered by the face axes
        float ra = 0.f, rb = 0.f;
        for (int i = 0; i < 3; ++i) {
            ra += component(a.halfExtents(), i) * std::fabs(Vector3::dot(a.axis(i), axis));
            rb += component(b.halfExtents(), i) * std::fabs(Vector3::dot(b.axis(i), axis));
        }
        return std::fabs(Vector3::dot(d, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(a.axis(i)) || separated(b.axis(i))) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::cross(a.axis(i), b.axis(j)))) return false;
    return true;
}

}  // namespace

WorldShape WorldShape::box(Vector3 centre, const Vector3 (&axes)[3], Vector3 halfExtents)
{
    WorldShape s;
    s.m_centre = centre;
    for (int i = 0; i < 3; ++i) s.m_axes[i] = axes[i];
    s.m_half = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    Vector3 e;
    // Each world axis sums the absolute parts of the box axes times their half sizes: half extents
    // (1, 1, 1) turned 45 degrees about y reach about 1.41 along x and z.
    for (int i = 0; i < 3; ++i) {
        const float h = component(s.m_half, i);
        e += Vector3{std::fabs(axes[i].x), std::fabs(axes[i].y), std::fabs(axes[i].z)} * h;
    }
    s.m_extent = e;
    return s;
}

WorldShape WorldShape::sphere(Vector3 centre, float radius)
{
    WorldShape s;
    s.m_sphere = true;
    s.m_centre = centre;
    s.m_radius = std::fabs(radius);
    s.m_extent = {s.m_radius, s.m_radius, s.m_radius};
    return s;
}

Vector3 WorldShape::toLocal(Vector3 p) const
{
    const Vector3 d = p - m_centre;
    return {Vector3::dot(d, m_axes[0]), Vector3::dot(d, m_axes[1]), Vector3::dot(d, m_axes[2])};
}

Vector3 WorldShape::closestPoint(Vector3 p) const
{
    const Vector3 local = toLocal(p);
    Vector3 out = m_centre;
    for (int i = 0; i < 3; ++i) {
        const float h = component(m_half, i);
        // A point inside the box is not clamped and comes back as itself, so a sphere centred
        // inside a box is at distance zero and overlaps.
        out += m_axes[i] * std::clamp(component(local, i), -h, h);
    }
    return out;
}

bool WorldShape::overlaps(const WorldShape& other) const
{
    if (m_sphere && other.m_sphere) {
        const float r = m_radius + other.m_radius;
        return (other.m_centre - m_centre).sqrLength() <= r * r;
    }
    // Swaps sides so that the box is the one asked, because closestPoint works on box axes; the
    // second call cannot swap again.
    if (m_sphere) return other.overlaps(*this);
    if (other.m_sphere) {
        const Vector3 c = closestPoint(other.m_centre);
        return (c - other.m_centre).sqrLength() <= other.m_radius * other.m_radius;
    }
    return boxesOverlap(*this, other);
}

bool WorldShape::containsStrictly(Vector3 p) const
{
    if (m_sphere) return (p - m_centre).sqrLength() < m_radius * m_radius;
    const Vector3 local = toLocal(p);
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(component(local, i)) < component(m_half, i))) return false;
    return true;
}

std::optional<float> WorldShape::raycast(Vector3 origin, Vector3 dir, float maxDistance) const
{
    if (containsStrictly(origin)) return std::nullopt;
    float enter = 0.f;
    if (m_sphere) {
        const Vector3 m = origin - m_centre;
        const float b = Vector3::dot(m, dir);
        const float c = m.sqrLength() - m_radius * m_radius;
        if (b > 0.f && c > 0.f) return std::nullopt;  // outside and pointing away
        // Solves t*t + 2*b*t + c = 0 for a unit direction and takes the nearer root. From 5 units
        // away, aimed at the centre of a radius 1 sphere: b = -5, c = 24, disc = 1, so the ray
        // enters at 4.
        const float disc = b * b - c;
        if (disc < 0.f) return std::nullopt;
        enter = std::max(0.f, -b - std::sqrt(disc));
    } else {
        const Vector3 o = toLocal(origin);
        float tMin = 0.f;
        float tMax = maxDistance;
        for (int i = 0; i < 3; ++i) {
            const float oi = component(o, i);
            const float di = Vector3::dot(dir, m_axes[i]);
            const float h = component(m_half, i);
            // A ray parallel to a pair of faces never crosses them, so it misses or this axis sets
            // no limit; dividing by di would blow up.
            if (std::fabs(di) < 1e-12f) {
                if (std::fabs(oi) > h) return std::nullopt;
                continue;
            }
            float t0 = (-h - oi) / di;
            float t1 = (h - oi) / di;
            if (t0 > t1) std::swap(t0, t1);
            // The ray is in the box only where its spans on the three axes overlap. tMin starts at
            // 0, so a box wholly behind the origin ends with tMax below tMin.
            tMin = std::max(tMin, t0);
            tMax = std::min(tMax, t1);
            if (tMin > tMax) return std::nullopt;
        }
        enter = tMin;
    }
    if (enter > maxDistance) return std::nullopt;
    return enter;
}

}  // namespace engine
