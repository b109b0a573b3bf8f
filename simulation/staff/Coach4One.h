#pragma once

#include "simulation/staff/PacingCoach.h"

// The subject-one coach: paces along the row of computers beside his lectern, further out on
// the larger halls after the first map.
class Coach4One : public PacingCoach {
public:
    std::array<engine::Vector3, 3> Stops(engine::Vector3 born, int sceneIndex) const override;
};
