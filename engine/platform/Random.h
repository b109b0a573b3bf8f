#pragma once

#include <cstdint>

namespace engine {

// The game's one seedable generator (xoshiro256**, seeded through splitmix64). Its own
// arithmetic only, so a seed gives the same sequence on every machine and standard library.
class Random {
public:
    explicit Random(uint64_t seed = 0);

    void seed(uint64_t seed);
    // [minInclusive, maxExclusive); max <= min returns min.
    int range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive], both ends reachable; max <= min returns min.
    float range(float minInclusive, float maxInclusive);
    // [0, 1], both ends reachable.
    float value();
    uint64_t next();

private:
    // Uniform in [0, span), without modulo bias.
    uint64_t below(uint64_t span);

    uint64_t m_state[4];
};

}  // namespace engine
