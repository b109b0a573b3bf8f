#include "stations/StationsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stations/Emoji.h"
#include "stations/Registration_Chair.h"
#include "stations/Registration_OfficeTable.h"
#include "stations/services/DiningHall_Counter.h"
#include "stations/services/DiningHall_Table.h"
#include "stations/services/Medical_Bed.h"
#include "stations/services/Medical_Chair.h"
#include "stations/services/Medical_Table.h"
#include "stations/services/Shop_Cashier.h"
#include "stations/services/Shop_Sell.h"
#include "stations/services/Toilet_Man.h"
#include "stations/services/Toilet_Washing.h"
#include "stations/services/Toilet_Woman.h"

void registerStationsTypes(engine::TypeRegistry& registry)
{
    registry.add<Emoji>("Emoji");
    registry.add<Registration_OfficeTable>("Registration_OfficeTable");
    registry.add<Registration_Chair>("Registration_Chair");
    registry.add<DiningHall_Counter>("DiningHall_Counter");
    registry.add<DiningHall_Table>("DiningHall_Table");
    registry.add<Shop_Sell>("Shop_Sell");
    registry.add<Shop_Cashier>("Shop_Cashier");
    registry.add<Toilet_Man>("Toilet_Man");
    registry.add<Toilet_Woman>("Toilet_Woman");
    registry.add<Toilet_Washing>("Toilet_Washing");
    registry.add<Medical_Chair>("Medical_Chair");
    registry.add<Medical_Table>("Medical_Table");
    registry.add<Medical_Bed>("Medical_Bed");
}
