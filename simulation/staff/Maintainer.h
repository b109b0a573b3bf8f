#pragma once

#include "simulation/facility/Staff.h"

// The garage mechanic: walks to broken exam cars and repairs them.
class Maintainer : public GF::Staff {
public:
    // Looks for the next broken car; called by the mechanic itself and by a car after its repair.
    void DoRepair();
    // Pays for a finished repair.
    void PlayMoneyEffect();
};
