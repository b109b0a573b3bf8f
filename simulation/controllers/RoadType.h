#pragma once

#include "simulation/controllers/CarState.h"

#include <cstdint>

// The three roads of the closed course.
enum class RoadType : std::int32_t {
    A = 0,
    B = 1,
    C = 2,
};

// Stage k (1 to 4) of a road.
constexpr CarState StageOf(RoadType road, int k)
{
    return static_cast<CarState>(static_cast<std::int32_t>(road) * 4 + k);
}
