/*
 * Maps two clip events by name onto ClipEffect's show and hide, ignoring other names.
 */
#include "stations/grounds/YalujiEvent.h"

void YalujiEvent::ShowEft() { ShowOnce("dust", {-1.f, 8.f, 0.f}); }

void YalujiEvent::onAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.function == "ShowEft")
        ShowEft();
    else if (event.function == "HideEft")
        HideEft();
}
