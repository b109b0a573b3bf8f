#pragma once

#include "stations/cars/SubjectTwo_Road.h"

// Road C of the closed course.
class SubjectTwo_ThreeRoad : public SubjectTwo_Road {
public:
    int RoadIndex() const override { return 3; }
};
