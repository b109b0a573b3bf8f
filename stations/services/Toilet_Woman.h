#pragma once

#include "stations/services/ToiletPlace.h"

// A women's stall.
class Toilet_Woman : public ToiletPlace {};
