#pragma once

#include <cstdint>
#include <string>

// A hash of the state of play, read from the model only (never the panels), so a run gives
// the same digest headless and windowed, and two runs with the same seed, save and input give
// the same digest: money, diamonds, the counters, every person's record, state and position
// (to the centimetre), every building's and equipment's level and the hired staff. FNV-1a
// over an explicit little-endian encoding; floats are rounded to hundredths first.
class StateDigest {
public:
    // The game manager's and the current map's state; an absent part hashes as absent.
    static std::uint64_t Compute();
    // 16 lower-case hex digits.
    static std::string Text(std::uint64_t digest);
};
