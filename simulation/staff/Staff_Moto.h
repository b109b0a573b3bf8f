#pragma once

#include "simulation/facility/Staff.h"

// The motorbike instructor: gestures at the rider, and runs beside the bike when it sets off.
class Staff_Moto : public GF::Staff {
public:
    void Work() override;
    void Run();
};
