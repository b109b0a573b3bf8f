/*
 * Places three stops along x at z offset -2.5, the middle last, whatever the scene.
 */
#include "simulation/staff/Cocah4Four.h"

std::array<engine::Vector3, 3> Cocah4Four::Stops(engine::Vector3 born, int) const
{
    return {born + engine::Vector3{-5.f, 0.1f, -2.5f}, born + engine::Vector3{5.f, 0.1f, -2.5f},
            born + engine::Vector3{0.f, 0.1f, -2.5f}};
}
