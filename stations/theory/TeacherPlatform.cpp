/*
 * Finds the equipment on its own object unless one is already set, and reads the teacher from it
 * at each call, so a staff change shows at once.
 */
#include "stations/theory/TeacherPlatform.h"

#include "engine/core/GameObject.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Staff.h"

void TeacherPlatform::start()
{
    if (!data) data = gameObject().getComponent<GF::Equipment>();
}

GF::Staff* TeacherPlatform::Teacher() const { return data ? data->Staff.get() : nullptr; }
