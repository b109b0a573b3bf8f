#pragma once

#include "stations/services/ToiletPlace.h"

// A men's place: a urinal when its equipment is one, else a stall.
class Toilet_Man : public ToiletPlace {
public:
    bool IsUrinal() const override;
};
