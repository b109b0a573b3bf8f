/*
 * Stops the idle loop before fading to the run, so no idle clip cuts in.
 */
#include "simulation/staff/Cocah4Three.h"

#include "engine/media/ClipPlayer.h"

void Cocah4Three::Work()
{
    GF::Staff::Work();
    if (engine::ClipPlayer* anim = m_Anim.get()) anim->crossFade("run");
}
