#pragma once

#include "stations/garage/GarageEquipment.h"

// The tyre station of the garage.
class Garage_Wheel final : public GarageEquipment<Garage_Wheel> {};
