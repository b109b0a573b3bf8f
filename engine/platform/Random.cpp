#include "engine/platform/Random.h"

#include <algorithm>

namespace engine {

namespace {

uint64_t rotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t splitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// value() draws one of 2^24 + 1 evenly spaced floats, so 0 and 1 are both reachable and every
// step is exactly representable.
constexpr uint64_t FloatSteps = 1u << 24;

}  // namespace

Random::Random(uint64_t seedValue) : m_state{} { seed(seedValue); }

void Random::seed(uint64_t seedValue) {
    uint64_t s = seedValue;
    for (uint64_t& word : m_state) {
        word = splitMix(s);
    }
}

uint64_t Random::next() {
    const uint64_t result = rotateLeft(m_state[1] * 5, 7) * 9;
    const uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotateLeft(m_state[3], 45);
    return result;
}

uint64_t Random::below(uint64_t span) {
    // Draws under 2^64 mod span are rejected so the rest divides evenly into span buckets.
    const uint64_t rejectBelow = (0 - span) % span;
    uint64_t r = next();
    while (r < rejectBelow) {
        r = next();
    }
    return r % span;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(below(span)));
}

float Random::value() { return static_cast<float>(below(FloatSteps + 1)) / static_cast<float>(FloatSteps); }

float Random::range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) {
        return minInclusive;
    }
    const float t = value();
    if (t >= 1.0f) {
        return maxInclusive;  // exact, whatever rounding the sum below would do
    }
    // Weighted ends rather than min + span * t: the span of a very wide range would overflow.
    return std::clamp(minInclusive * (1.0f - t) + maxInclusive * t, minInclusive, maxInclusive);
}

}  // namespace engine
