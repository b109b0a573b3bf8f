#pragma once

#include "engine/core/Math.h"

#include <cmath>

namespace engine {

// Arithmetic a tweened value type needs (lerp extrapolates: Back eases and incremental loops go past the ends).
// The general form serves the vector types (Vector2, Vector3); float, int and Color have their own.
template <class T>
struct TweenValue {
    static T lerp(T a, T b, float p) { return a + (b - a) * p; }
    static T zero() { return {}; }
    static T add(T a, T b) { return a + b; }
    static T sub(T a, T b) { return a - b; }
    static float distance(T a, T b) { return T::distance(a, b); }
};

template <>
struct TweenValue<float> {
    static float zero() { return 0.f; }
    static float lerp(float a, float b, float p) { return a + (b - a) * p; }
    static float add(float a, float b) { return a + b; }
    static float sub(float a, float b) { return a - b; }
    static float distance(float a, float b) { return std::fabs(b - a); }
};

// Whole numbers round to the nearest step, so a countdown from 180 shows 180 for its first half second.
template <>
struct TweenValue<int> {
    static int lerp(int a, int b, float p)
    {
        return static_cast<int>(std::lround(double(a) + (double(b) - double(a)) * double(p)));
    }
    static int zero() { return 0; }
    static int add(int a, int b) { return a + b; }
    static int sub(int a, int b) { return a - b; }
    static float distance(int a, int b) { return static_cast<float>(std::abs(double(b) - double(a))); }
};

template <>
struct TweenValue<Color> {
    static Color lerp(Color a, Color b, float p)
    {
        return {a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p, a.a + (b.a - a.a) * p};
    }
    static Color zero() { return {0.f, 0.f, 0.f, 0.f}; }
    static Color add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static float distance(Color a, Color b)
    {
        const float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
        return std::sqrt(dr * dr + dg * dg + db * db + da * da);
    }
};

}  // namespace engine
