#pragma once

#include "simulation/facility/Staff.h"

// The road-course coach: runs to his car when a drive starts; the car walks him there and back.
class Cocah4Three : public GF::Staff {
public:
    void Work() override;
};
