/*
 * Polls the engine's touches once per update and raises one static event for each, chosen by its
 * phase. The events belong to the class, so listeners need no TouchTool instance, but they must
 * unsubscribe themselves.
 */
#include "minigames/bulldozer/TouchTool.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace TuiTu {

void TouchTool::mouseDown(engine::Vector3 position, int touch)
{
    if (onDown.HasSubscribers()) onDown.Raise(position, touch);
}

void TouchTool::mouseMove(engine::Vector3 position, int touch)
{
    if (onMove.HasSubscribers()) onMove.Raise(position, touch);
}

void TouchTool::mouseUp(engine::Vector3 position, int touch)
{
    if (onUp.HasSubscribers()) onUp.Raise(position, touch);
}

void TouchTool::update()
{
    const auto touches = engine::Engine::current().input().touches();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        // Screen positions are two-dimensional; z is fixed at 0 so lengths taken from these points
        // stay planar.
        const engine::Vector3 p{touches[i].position.x, touches[i].position.y, 0.f};
        const int n = static_cast<int>(i);
        switch (touches[i].phase) {
        case engine::TouchPhase::Began: mouseDown(p, n); break;
        case engine::TouchPhase::Moved:
        // A resting finger also counts as a move, so it advances TouchControl's counter.
        case engine::TouchPhase::Stationary: mouseMove(p, n); break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled: mouseUp(p, n); break;
        }
    }
}

}  // namespace TuiTu
