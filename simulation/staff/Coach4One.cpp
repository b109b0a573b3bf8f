/*
 * Places three stops at one x offset, 2.5 in scene 0 and 5 elsewhere, the middle last.
 */
#include "simulation/staff/Coach4One.h"

std::array<engine::Vector3, 3> Coach4One::Stops(engine::Vector3 born, int sceneIndex) const
{
    const float d = sceneIndex == 0 ? 2.5f : 5.f;
    return {born + engine::Vector3{d, 0.1f, -5.f}, born + engine::Vector3{d, 0.1f, 5.f},
            born + engine::Vector3{d, 0.1f, 0.f}};
}
