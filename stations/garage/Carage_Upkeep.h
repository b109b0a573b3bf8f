#pragma once

#include "stations/garage/GarageEquipment.h"

// The service bay of the garage.
class Carage_Upkeep final : public GarageEquipment<Carage_Upkeep> {};
