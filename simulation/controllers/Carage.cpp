/*
 * On start, publishes this garage through Instance and looks up the building beside it.
 */
#include "simulation/controllers/Carage.h"

#include "engine/core/GameObject.h"
#include "simulation/facility/Building.h"

void Carage::start()
{
    Instance = this;
    data = gameObject().getComponent<GF::Building>();
}
