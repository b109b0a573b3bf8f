#pragma once

#include "stations/cars/SubjectTwo_Road.h"

// Road B of the closed course.
class SubjectTwo_TwoRoad : public SubjectTwo_Road {
public:
    int RoadIndex() const override { return 2; }
};
