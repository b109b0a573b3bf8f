/*
 * Shows the spilling load on Put and hides it on HideEft, ignoring other event names.
 */
#include "stations/grounds/ZhangtucheEvent.h"

void ZhangtucheEvent::Put() { ShowOnce("put2", {-7.f, 10.f, 0.f}); }

void ZhangtucheEvent::onAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.function == "Put")
        Put();
    else if (event.function == "HideEft")
        HideEft();
}
