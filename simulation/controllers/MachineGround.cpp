/*
 * Gathers a ground's tool cabinets and reaches its coaches through them: StaffWork starts them,
 * and Supervisors lists them for the base class to idle.
 */
#include "simulation/controllers/MachineGround.h"

#include "simulation/facility/Equipment.h"
#include "simulation/facility/Staff.h"
#include "stations/grounds/S3_Gongjugui.h"

void MachineGround::start()
{
    Collect(_gongjugui);
    FacilityController::start();
}

void MachineGround::StaffWork()
{
    for (const engine::Ref<S3_Gongjugui>& cabinet : _gongjugui)
        if (S3_Gongjugui* c = cabinet.get()) c->Work();
}

std::vector<GF::Staff*> MachineGround::Supervisors() const
{
    std::vector<GF::Staff*> coaches;
    for (const engine::Ref<S3_Gongjugui>& cabinet : _gongjugui) {
        const S3_Gongjugui* c = cabinet.get();
        const GF::Equipment* e = c ? c->gameObject().getComponent<GF::Equipment>() : nullptr;
        // A cabinet without a hired coach is left out, so the list may be empty.
        if (e && e->Staff) coaches.push_back(e->Staff.get());
    }
    return coaches;
}
