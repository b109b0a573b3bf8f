#pragma once

// Hires as the hire panel does: the candidate stored under the equipment, then
// "MSG_RecruitStaff", which the equipment answers by taking the candidate on.
#include "data/JsonRecord.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "simulation/controllers/Registration.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/StaffData.h"
#include "stations/Registration_OfficeTable.h"

#include <string>

namespace testsupport {

// Hires row `staffRow` of the Staff table onto the equipment `equipment` of `building`.
inline void Hire(const std::string& building, const std::string& equipment, int staffRow)
{
    if (equipment.empty()) return;
    engine::Platform::current().prefs().setString(equipment + "CurStaff",
                                                  GF::JsonRecord::Write(GF::StaffData(building, equipment, staffRow)));
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::RecruitStaff, equipment);
}

// Hires row `staffRow` at the first desk of the map's enrolment office; whether the desk has
// its receptionist now.
inline bool HireReceptionist(int staffRow)
{
    Registration* office = Registration::Instance.get();
    if (!office || !office->data.get() || office->_officeTables.empty() || !office->_officeTables.front()) return false;
    GF::Equipment* desk = office->_officeTables.front()->data.get();
    if (!desk) return false;
    Hire(office->data->GUID, desk->GUID, staffRow);
    return desk->Staff.get() != nullptr;
}

}  // namespace testsupport
