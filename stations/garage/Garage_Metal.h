#pragma once

#include "stations/garage/GarageEquipment.h"

// The panel-beating bench of the garage.
class Garage_Metal final : public GarageEquipment<Garage_Metal> {};
