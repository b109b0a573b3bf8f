/*
 * Passes a machine's call for work on to the coach hired at this cabinet, together with the route.
 */
#include "stations/grounds/S3_Gongjugui.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "simulation/facility/Equipment.h"
#include "simulation/staff/S3Staff.h"

void S3_Gongjugui::fields(engine::FieldVisitor& v) { v.field("transMovePos", transMovePos); }

void S3_Gongjugui::start() { data = gameObject().getComponent<GF::Equipment>(); }

void S3_Gongjugui::Work()
{
    // Looks the equipment up directly if Work is called before start has filled data.
    GF::Equipment* equipment = data ? data.get() : gameObject().getComponent<GF::Equipment>();
    if (!equipment || !equipment->Staff) return;
    // Staff of another type are left alone.
    if (auto* coach = dynamic_cast<S3Staff*>(equipment->Staff.get())) coach->DoWork(&transMovePos);
}
