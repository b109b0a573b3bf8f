/*
 * Runs the base work step, then plays the receptionist's own clip.
 */
#include "simulation/staff/Receptionist.h"

void Receptionist::Work()
{
    Staff::Work();
    Play("usepc2");
}
