#pragma once

#include "simulation/staff/PacingCoach.h"

// The subject-four coach: paces across the front of the safety-test room.
class Cocah4Four : public PacingCoach {
public:
    std::array<engine::Vector3, 3> Stops(engine::Vector3 born, int sceneIndex) const override;
};
