#pragma once

#include "stations/cars/SubjectTwo_Road.h"

// Road A of the closed course.
class SubjectTwo_OneRoad : public SubjectTwo_Road {
public:
    int RoadIndex() const override { return 1; }
};
