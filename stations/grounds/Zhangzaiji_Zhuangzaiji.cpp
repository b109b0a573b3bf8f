/*
 * Gives Machine the loader lesson with its states, approach point and clip, and has the dust shown
 * at 10 and hidden at 60.
 */
#include "stations/grounds/Zhangzaiji_Zhuangzaiji.h"

#include "framework/bus/MSG.h"
#include "stations/Emoji.h"

Zhangzaiji_Zhuangzaiji::Zhangzaiji_Zhuangzaiji()
    : Machine({State::DoZZJ, State::ZZJComplete, {0.f, 0.35f, 8.f}, "zhuangzaiji_zhuangtu", 42, 46, 12,
               &StudentData::SubjectFourSpeed, &Emoji::ShowZZJ, GF::MVC::MSG::ZZJComplete})
{
}

std::vector<engine::AnimationEvent> Zhangzaiji_Zhuangzaiji::ClipEvents() const
{
    return {Event(10, "ShowEft"), Event(60, "HideEft")};
}
