#pragma once

#include "simulation/facility/Staff.h"

// The enrolment desk's receptionist: types at the computer while a student signs up.
class Receptionist : public GF::Staff {
public:
    void Work() override;
};
