/*
 * Tells a urinal from a stall by a substring of the equipment's name; with no data or record it
 * counts as a stall.
 */
#include "stations/services/Toilet_Man.h"

#include "data/DREquipment.h"
#include "simulation/facility/Equipment.h"

bool Toilet_Man::IsUrinal() const
{
    return data && data->Data && data->Data->Name().find("nanxiaobianchi") != std::string::npos;
}
