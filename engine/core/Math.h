/*
 * Provides the vector, rotation, colour and rectangle arithmetic as plain values passed by copy,
 * mostly constexpr and inline. Defaults are usable as they stand: zero vectors, the identity
 * rotation, opaque white. Quaternions build on Vector3, and their longer conversions are defined
 * out of line. Equality is exact per component throughout; mathf::approximately is the tolerant
 * comparison for floats. The vector, colour and scalar lerps do not clamp t, so values outside 0
 * to 1 extrapolate.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Small value types shared by every part of the engine. Y is up, Z is forward, angles in degrees.
struct Vector2 {
    float x = 0.f, y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    static float distance(Vector2 a, Vector2 b) { return (a - b).length(); }
    // Component-wise product, not a dot product: (2, 3) and (4, 5) give (8, 15).
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Avoids the square root. Any threshold compared with it must be squared as well: 1e-12 here
    // corresponds to a length of 1e-6.
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    Vector3 normalized() const
    {
        const float len = length();
        // Vectors no longer than 1e-6 become zero rather than being divided by almost nothing, so
        // callers must be ready for a result that is not unit length.
        return len > 1e-6f ? *this / len : Vector3{};
    }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }

    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments sets the sign: up crossed with forward gives right, and swapping them
    // gives left.
    static constexpr Vector3 cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vector3 a, Vector3 b) { return (a - b).length(); }
    static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 moveTowards(Vector3 from, Vector3 to, float maxStep)
    {
        const Vector3 d = to - from;
        const float len = d.length();
        // Lands exactly on the target instead of overshooting. With maxStep 3, going from x = 0 to
        // 10 gives 3, and from 8 to 10 gives 10. The small-length test prevents division by zero
        // when the points coincide; a negative maxStep otherwise moves away from the target.
        return (len <= maxStep || len < 1e-6f) ? to : from + d / len * maxStep;
    }
};

struct Quaternion {
    // w defaults to 1, so a default-constructed quaternion is the identity turn and not four
    // zeros.
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;

    static constexpr Quaternion identity() { return {}; }

    // The right-hand turn is applied first: (a * b) * v equals a * (b * v). Swapping the operands
    // generally gives a different rotation.
    constexpr Quaternion operator*(const Quaternion& q) const
    {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const
    {
        // Rotates v without building a matrix; the quaternion must be unit length. For 90 degrees
        // about Y and v = (0, 0, 1), t is (1.4142, 0, 0), t * w adds (1, 0, 0) and the last cross
        // product adds (0, 0, -1), giving (1, 0, 0).
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::cross(u, v) * 2.f;
        return v + t * w + Vector3::cross(u, t);
    }
    // Compares components, so q and -q are unequal although they are the same turn; angle()
    // returns about 0 for such a pair.
    constexpr bool operator==(const Quaternion&) const = default;

    // Only the conjugate, which equals the inverse for unit quaternions alone. Normalise first if
    // the length may have drifted.
    constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }
    static Quaternion angleAxis(float degrees, Vector3 axis);
    // Applied Z, then X, then Y, as authored in templates.
    static Quaternion euler(Vector3 degrees);
    // Each angle comes back in [0, 360), so an authored -30 reads as about 330. Different angle
    // triples can describe one turn, so the result need not match what was passed to euler().
    Vector3 eulerAngles() const;
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // Unit length; identity for a zero quaternion.
    Quaternion normalized() const;
    // Component blend of a and b the short way round, normalised; t is clamped to [0, 1].
    // Cheaper than slerp; the turn rate is not even along the way.
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    // Turns at an even rate along the shorter way and returns a unit quaternion; t is used as
    // given.
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static float angle(Quaternion a, Quaternion b);
};

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color lerp(Color x, Color y, float t)
    {
        // Alpha is blended like the other channels, with no premultiplication.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: position is the lower-left corner.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so a point on the border shared by two adjacent rectangles
    // is contained in both. A negative width or height contains nothing.
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

namespace mathf {
inline constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.f;
inline constexpr float Rad2Deg = 180.f / std::numbers::pi_v<float>;
inline constexpr float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is absolute, so it does not scale with the inputs; pass a larger eps for large
// values.
inline bool approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }
// Wraps an angle into (-180, 180].
inline float deltaAngle(float from, float to)
{
    // fmod keeps the sign of the difference and leaves it within (-360, 360), so one correction is
    // enough. From 350 to 10 the difference is -340, which becomes 20; a difference of -180
    // becomes 180.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}
}  // namespace mathf

}  // namespace engine
