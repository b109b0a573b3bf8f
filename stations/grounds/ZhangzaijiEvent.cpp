/*
 * Shows the bucket's dust on ShowEft and hides it on HideEft, ignoring other names.
 */
#include "stations/grounds/ZhangzaijiEvent.h"

void ZhangzaijiEvent::ShowEft() { ShowOnce("dust", {-2.f, 7.f, 0.f}); }

void ZhangzaijiEvent::onAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.function == "ShowEft")
        ShowEft();
    else if (event.function == "HideEft")
        HideEft();
}
