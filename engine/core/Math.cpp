/*
 * Implements the quaternion conversions and blends that are too long for the header. Angles enter
 * and leave in degrees and are halved in radians inside, since a quaternion stores the sine and
 * cosine of half the turn. euler and eulerAngles share one axis order and must change together.
 * The blends and angle measure closeness by the four-component dot product, which assumes unit
 * quaternions.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis)
{
    const Vector3 n = axis.normalized();
    // A 90 degree turn about Y has a half angle of 45 degrees and gives (0, 0.7071, 0, 0.7071). A
    // zero axis normalises to zero, leaving only the cosine in w.
    const float half = degrees * mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(Vector3 d)
{
    // Ry * Rx * Rz multiplied out: the terms that are zero for turns about the axes are left
    // out, the rest are summed in the order the general product sums them.
    const float hx = d.x * mathf::Deg2Rad * 0.5f, hy = d.y * mathf::Deg2Rad * 0.5f, hz = d.z * mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    const float x = cy * sx, y = sy * cx, z = -(sy * sx), w = cy * cx;  // Ry * Rx
    return {x * cz + y * sz, y * cz - x * sz, w * sz + z * cz, w * cz - z * sz};
}

Vector3 Quaternion::eulerAngles() const
{
    // Inverse of euler(): q = Ry * Rx * Rz.
    const float sinX = std::clamp(2.f * (w * x - y * z), -1.f, 1.f);
    float ex = std::asin(sinX);
    float ey, ez;
    // Within about 0.8 degrees of straight up or down, Y and Z turn about the same line and cannot
    // be told apart. Z is set to 0 and Y takes the combined turn: euler(90, 30, 10) reads back as
    // about (90, 20, 0).
    if (std::fabs(sinX) > 0.9999f) {
        ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
        ez = 0.f;
    } else {
        ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
        ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
    }
    auto wrap = [](float deg) {
        float v = std::fmod(deg, 360.f);
        if (v < 0.f) v += 360.f;
        // Rounding can turn 0 into something like -0.0001, which wraps to 359.9999; this snaps it
        // back to 0.
        if (v >= 359.9995f) v = 0.f;
        return v;
    };
    return {wrap(ex * mathf::Rad2Deg), wrap(ey * mathf::Rad2Deg), wrap(ez * mathf::Rad2Deg)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 f = forward.normalized();
    if (f.sqrLength() < 1e-12f) return identity();
    Vector3 r = Vector3::cross(up, f).normalized();
    // With the default up, looking straight up or down makes the first cross product vanish, so
    // right is built from world Z instead. Forward (0, 1, 0) gives r = (-1, 0, 0).
    if (r.sqrLength() < 1e-12f) r = Vector3::cross(Vector3::forward(), f).normalized();
    const Vector3 u = Vector3::cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves first for a component that is large, so the divisor s stays well away
    // from zero. Forward (0, 0, -1) has trace -1 and m11 largest, so s = 4 and the result is (0,
    // 1, 0, 0).
    if (trace > 0.f) {
        const float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t)
{
    float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosTheta < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float ka, kb;
    // For nearly equal rotations sin(theta) approaches zero and the division below would lose
    // precision, so plain linear weights are used. Unlike lerp, t is not clamped here.
    if (cosTheta > 0.9995f) {
        ka = 1.f - t;
        kb = t;
    } else {
        const float theta = std::acos(cosTheta);
        const float s = std::sin(theta);
        ka = std::sin((1.f - t) * theta) / s;
        kb = std::sin(t * theta) / s;
    }
    return Quaternion{a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb}.normalized();
}

Quaternion Quaternion::normalized() const
{
    const float len = std::sqrt(x * x + y * y + z * z + w * w);
    // Written as a negated comparison so that a NaN length also yields identity.
    if (!(len > 1e-12f)) return identity();
    return {x / len, y / len, z / len, w / len};
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t)
{
    t = mathf::clamp01(t);
    // q and -q are the same turn; blending towards the nearer one keeps the short way.
    const float sign = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.f ? -1.f : 1.f;
    const float ka = 1.f - t;
    const float kb = t * sign;
    return Quaternion{a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb}.normalized();
}

float Quaternion::angle(Quaternion a, Quaternion b)
{
    // The absolute value makes q and -q count as the same turn, and the min keeps rounding above 1
    // from making acos return NaN. A dot of 0.7071 gives 45, doubled to 90 degrees.
    const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.f * std::acos(std::min(d, 1.f)) * mathf::Rad2Deg;
}

}  // namespace engine
