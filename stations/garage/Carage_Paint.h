#pragma once

#include "stations/garage/GarageEquipment.h"

// The paint booth of the garage.
class Carage_Paint final : public GarageEquipment<Carage_Paint> {};
