/*
 * Turns elapsed time into an eased fraction for the driver; with no driver there is nothing to
 * apply and the distance is 0.
 */
#include "engine/time/PropertyTween.h"

#include "engine/time/Easing.h"

namespace engine {

PropertyTween::PropertyTween(Object* target, std::unique_ptr<TweenDriver> driver, float duration)
    : TweenState(target, duration, kDefaultEase), m_driver(std::move(driver))
{
}

void PropertyTween::begin()
{
    if (m_driver) m_driver->begin();
}

double PropertyTween::distance() const { return m_driver ? m_driver->distance() : 0.0; }

void PropertyTween::render(double time, long /*pass*/, long increments)
{
    if (!m_driver) return;
    const double d = duration();
    // A zero duration counts as complete, which also avoids dividing by zero.
    const float fraction = d > 0.0 ? static_cast<float>(time / d) : 1.f;
    m_driver->apply(Easing::evaluate(ease(), fraction, overshoot()), increments);
}

}  // namespace engine
