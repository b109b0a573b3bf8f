#include "ui/offers/SideBarPulse.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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
    const float rise = swing % 2 == 0 ? along : 1.f - along;
    return 1.f + (kPeak - 1.f) * rise;
}

void SideBarPulse::Reset(engine::GameObject* part)
{
    if (part) part->transform().setLocalScale(engine::Vector3::one());
}

engine::Routine SideBarPulse::Run(engine::Ref<engine::GameObject> part)
{
    const float total = kSwing * static_cast<float>(kSwings);
    while (part) {
        Reset(part.get());
        co_await engine::Wait::seconds(kWait);
        for (float t = 0.f; part && t < total;) {
            co_await engine::Wait::nextFrame();
            t += engine::Engine::current().time().deltaTime();
            const float s = ScaleAt(t);
            if (engine::GameObject* p = part.get()) p->transform().setLocalScale({s, s, 1.f});
        }
    }
}
