/*
 * Gives Machine the dump-truck lesson with its states, approach point and clip, and has the load
 * shown at 78 and hidden at 112.
 */
#include "stations/grounds/Zhangtuche_ZhangtuChe.h"

#include "framework/bus/MSG.h"
#include "stations/Emoji.h"

Zhangtuche_ZhangtuChe::Zhangtuche_ZhangtuChe()
    : Machine({State::DoZTC, State::ZTCComplete, {0.f, 0.35f, 13.f}, "zhatuche_daotu", 43, 47, 13,
               &StudentData::SubjectThreeSpeed, &Emoji::ShowZTC, GF::MVC::MSG::ZTCComplete})
{
}

std::vector<engine::AnimationEvent> Zhangtuche_ZhangtuChe::ClipEvents() const
{
    return {Event(78, "Put"), Event(112, "HideEft")};
}
