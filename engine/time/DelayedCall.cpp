/*
 * Forwards to whichever TweenManager is current at the moment of the call.
 */
#include "engine/time/DelayedCall.h"

#include "engine/time/TweenManager.h"

namespace engine {

Tween DelayedCall::start(float seconds, std::function<void()> action, TweenTime clock)
{
    return TweenManager::current().delayedCall(seconds, std::move(action), clock);
}

}  // namespace engine
