/*
 * Runs the base work step, then plays the cashier's own clip.
 */
#include "simulation/staff/SaleMan.h"

void SaleMan::Work()
{
    GF::Staff::Work();
    Play("usesomething");
}
