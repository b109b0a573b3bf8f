#pragma once

#include <cstdint>

// The stage of a closed-course car. A road's four stages are consecutive (road A 1 to 4, B 5 to 8,
// C 9 to 12): 1 out to the road and waiting at its start, 2 the course, 3 the final segment,
// 4 back to the parking spot; the next stage is the value plus one. At most one car holds each
// of the first three stages of a road.
enum class CarState : std::int32_t {
    Parking = 0,
    A1 = 1,
    A2 = 2,
    A3 = 3,
    A4 = 4,
    B1 = 5,
    B2 = 6,
    B3 = 7,
    B4 = 8,
    C1 = 9,
    C2 = 10,
    C3 = 11,
    C4 = 12,
};

constexpr CarState NextStage(CarState state) { return static_cast<CarState>(static_cast<std::int32_t>(state) + 1); }
