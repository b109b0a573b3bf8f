#pragma once

#include "stations/garage/GarageEquipment.h"

// The engine bench of the garage.
class Garage_Engine final : public GarageEquipment<Garage_Engine> {};
