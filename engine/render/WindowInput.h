#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <optional>

union SDL_Event;

namespace engine {

class Input;

// Window events into the engine's input: the left mouse button is touch 0 (down, move while
// held, up), keys are held keys. Window coordinates (points, y down) become screen pixels
// (origin bottom-left, y up) through the window's size and the screen's pixel size, so a
// high-density display or a stretched window still hits what is drawn under the mouse.
// The wheel is the input's wheel (notches up positive), which the touch camera zooms with.
class WindowInput {
public:
    void setSizes(Vector2 windowPoints, Vector2 screenPixels)
    {
        m_window = windowPoints;
        m_screen = screenPixels;
    }

    Vector2 toScreen(int windowX, int windowY) const;
    // True when the event was input (taken); false for anything else.
    bool handle(const SDL_Event& event, Input& input);

    static std::optional<Key> keyOf(int sdlKeycode);

private:
    Vector2 m_window{1.f, 1.f};
    Vector2 m_screen{1.f, 1.f};
    Vector2 m_mouse;
    bool m_held = false;
};

}  // namespace engine
