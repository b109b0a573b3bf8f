/*
 * Both actions run the base work step before their own clip.
 */
#include "simulation/staff/Staff_Moto.h"

void Staff_Moto::Work()
{
    GF::Staff::Work();
    Play("command1");
}

void Staff_Moto::Run()
{
    GF::Staff::Work();
    Play("run");
}
