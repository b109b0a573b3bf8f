/*
 * Turns elapsed game time into a scale and applies it to a part from a coroutine. Run waits for
 * its due time, then sets the scale from ScaleAt once a frame until the swings are over. It ends
 * by itself when the part is gone.
 */
#include "ui/offers/SideBarPulse.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"

#include <algorithm>
#include <cmath>

float SideBarPulse::ScaleAt(float t)
{
    const float total = kSwing * static_cast<float>(kSwings);
    const float clamped = std::clamp(t, 0.f, total);
    const float phase = clamped / kSwing;
    const int swing = std::min(static_cast<int>(phase), kSwings - 1);
    const float along = phase - static_cast<float>(swing);
    // Even swings rise and odd ones fall: at t = 0.3 the phase is 1.2, so swing 1 is 0.2 along,
    // the rise is 0.8 and the scale 1.08.
    const float rise = swing % 2 == 0 ? along : 1.f - along;
    return 1.f + (kPeak - 1.f) * rise;
}

void SideBarPulse::Reset(engine::GameObject* part)
{
    if (part) part->transform().setLocalScale(engine::Vector3::one());
}

engine::Routine SideBarPulse::Run(engine::Ref<engine::GameObject> part)
{
    const double total = kSwing * static_cast<double>(kSwings);
    const engine::Time& time = engine::Engine::current().time();
    // Kept on a fixed schedule: a late frame does not push the next pulse back.
    double due = time.time() + kWait;
    while (part) {
        Reset(part.get());
        co_await engine::Wait::seconds(static_cast<float>(std::max(0.0, due - time.time())));
        for (double t = time.time() - due; t < total; t = time.time() - due) {
            engine::GameObject* p = part.get();
            if (!p) co_return;
            const float s = ScaleAt(static_cast<float>(t));
            p->transform().setLocalScale({s, s, 1.f});
            co_await engine::Wait::nextFrame();
        }
        // Pulses are due 5, 11, 17 s after the start: 1 s of swings and 5 s of rest.
        due += total + kWait;
    }
}
