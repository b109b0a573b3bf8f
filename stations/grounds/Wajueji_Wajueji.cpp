/*
 * Sets up the excavator lesson and leaves the running of it to Machine.
 */
#include "stations/grounds/Wajueji_Wajueji.h"

#include "engine/core/FieldVisitor.h"
#include "framework/bus/MSG.h"
#include "simulation/facility/Equipment.h"
#include "stations/Emoji.h"

Wajueji_Wajueji::Wajueji_Wajueji()
    : Machine({State::DoWJJ, State::WJJComplete, {}, "wajueji_watu", 41, 45, 11, &StudentData::SubjectTwoSpeed,
               &Emoji::ShowWJJ, GF::MVC::MSG::WJJComplete})
{
}

void Wajueji_Wajueji::fields(engine::FieldVisitor& v)
{
    Machine::fields(v);
    v.field("offsetX", offsetX);
}

void Wajueji_Wajueji::start()
{
    // Filled in here because the constructor runs before offsetX is loaded, and before the base
    // start so that it finds the point complete. An offsetX of 4 gives {0, 0.35, 4}.
    m_lesson.approach = {0.f, 0.35f, offsetX};
    Machine::start();
}

std::vector<engine::AnimationEvent> Wajueji_Wajueji::ClipEvents() const
{
    const std::string guid = data ? data->GUID : std::string();
    // Two rounds, 29 to 130 and 229 to 331, where each Put clears the soil of the Drag before it.
    return {Event(29, "Drag", guid), Event(130, "Put", guid), Event(229, "Drag", guid), Event(331, "Put", guid)};
}
