#pragma once

#include "engine/core/Behaviour.h"
#include "minigames/bulldozer/TouchEvent.h"

namespace TuiTu {

// Turns the device's touches into press, move and release events.
class TouchTool : public engine::Behaviour {
public:
    static inline TouchEvent onDown;
    static inline TouchEvent onMove;
    static inline TouchEvent onUp;

    static void mouseDown(engine::Vector3 position, int touch);
    static void mouseMove(engine::Vector3 position, int touch);
    static void mouseUp(engine::Vector3 position, int touch);

protected:
    void update() override;
};

}  // namespace TuiTu
