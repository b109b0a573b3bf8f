/*
 * Turns a click on the repair bubble into one repair tap: it climbs to the enclosing equipment,
 * picks a car component there by lowest Kind and forwards the tap only while that car is under
 * repair.
 */
#include "stations/cars/CarEmoji.h"

#include "engine/core/GameObject.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Equipment.h"
#include "stations/cars/BreakableCar.h"

void CarEmoji::onPointerClick(engine::PointerEventData&)
{
    if (GF::GFUtil::Instance().IsTouchedUI()) return;
    const GF::Equipment* equipment = gameObject().getComponentInParent<GF::Equipment>();
    if (!equipment) return;
    // The closed-course car answers before a road-course one on the same object.
    BreakableCar* tapped = nullptr;
    for (BreakableCar* car : equipment->gameObject().getComponents<BreakableCar>())
        if (!tapped || car->Kind() < tapped->Kind()) tapped = car;
    if (tapped && tapped->isRepairing) tapped->OnRepairClick();
}
