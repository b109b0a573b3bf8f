#pragma once

#include "stations/garage/GarageEquipment.h"

// The mechanic's chair: its service time (property 8) is the base repair time.
class Carage_Chair final : public GarageEquipment<Carage_Chair> {};
