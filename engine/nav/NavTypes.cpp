/*
 * Adds the agent, the grid and the way-point graph to a type registry, each under its own class
 * name.
 */
#include "engine/nav/NavTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavWaypointGraph.h"

namespace engine {

void registerNavTypes(TypeRegistry& registry)
{
    registry.add<NavAgent>("NavAgent");
    registry.add<NavGrid>("NavGrid");
    registry.add<NavWaypointGraph>("NavWaypointGraph");
}

}  // namespace engine
