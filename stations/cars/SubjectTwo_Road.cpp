/*
 * Links a road to the coach its equipment employs and passes drive values through his buffs.
 * InitData refreshes the link whenever the equipment runs its staff actions, and the getters fall
 * back to the unchanged value while there is no coach.
 */
#include "stations/cars/SubjectTwo_Road.h"

#include "engine/core/GameObject.h"
#include "framework/client/MyDebug.h"
#include "simulation/facility/Equipment.h"
#include "simulation/staff/Cocah4Two.h"

namespace {

constexpr int SpeedBuff = 6;
constexpr int GainBuff = 12;
constexpr int SkillBuff = 2;

}  // namespace

void SubjectTwo_Road::start()
{
    data = gameObject().getComponent<GF::Equipment>();
    GF::Equipment* equipment = data.get();
    if (!equipment) return;
    engine::Ref<SubjectTwo_Road> self(this);
    equipment->StaffAction.emplace_back([self] {
        if (SubjectTwo_Road* road = self.get()) road->InitData();
    });
    // A coach already in place at the start is taken here, without waiting for a staff action.
    if (equipment->Staff) InitData();
}

void SubjectTwo_Road::InitData()
{
    GF::Equipment* equipment = data.get();
    if (!equipment) return;
    // Staff of another type gives null, which also drops the previous coach and his buffs.
    auto* coach = dynamic_cast<Cocah4Two*>(equipment->Staff.get());
    if (!coach && equipment->Staff) MyDebug::LogError("the coach of " + gameObject().name() + " is no road coach");
    m_Cocah = coach;
    if (coach) coach->roadIndex = RoadIndex();
}

float SubjectTwo_Road::Buffed(int id, float value) const
{
    const Cocah4Two* coach = m_Cocah.get();
    return coach ? coach->UseBuff(id, value, true) : value;
}

float SubjectTwo_Road::GetTime(float t) const { return Buffed(SpeedBuff, t); }

float SubjectTwo_Road::GetGain(float g) const { return Buffed(GainBuff, g); }

float SubjectTwo_Road::GetSpeed(float s) const { return Buffed(SkillBuff, s); }
