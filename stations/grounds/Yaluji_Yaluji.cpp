/*
 * Describes the road-roller lesson to Machine, which runs it, and has the dust shown at 1 and
 * hidden at 110 in the clip.
 */
#include "stations/grounds/Yaluji_Yaluji.h"

#include "framework/bus/MSG.h"
#include "stations/Emoji.h"

Yaluji_Yaluji::Yaluji_Yaluji()
    : Machine({State::DoYLJ, State::YLJComplete, {10.f, 0.35f, 0.f}, "yaluji_yalu", 44, 48, 14,
               &StudentData::SubjectOneSpeed, &Emoji::ShowYLJ, GF::MVC::MSG::YLJComplete})
{
}

std::vector<engine::AnimationEvent> Yaluji_Yaluji::ClipEvents() const
{
    return {Event(1, "ShowEft"), Event(110, "HideEft")};
}
