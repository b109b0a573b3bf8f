/*
 * Converts SDL mouse, wheel and key events into calls on Input, with positions scaled and flipped
 * to screen pixels. m_held ties the mouse events together: a press sets it, motion is passed on
 * only while it is set, and a release without it is ignored. setSizes must supply the current
 * sizes before events arrive, since each position is converted at once.
 */
#include "engine/render/WindowInput.h"

#include "engine/input/Input.h"

#include <SDL.h>

namespace engine {

Vector2 WindowInput::toScreen(int windowX, int windowY) const
{
    const float kx = m_window.x > 0.f ? m_screen.x / m_window.x : 1.f;
    const float ky = m_window.y > 0.f ? m_screen.y / m_window.y : 1.f;
    // The half aims at the middle of a point: with an 800 by 600 window on 1600 by 1200 pixels,
    // (0, 0) becomes (1, 1199).
    return {(float(windowX) + 0.5f) * kx, m_screen.y - (float(windowY) + 0.5f) * ky};
}

std::optional<Key> WindowInput::keyOf(int code)
{
    // SDL letter codes are consecutive, and Key::A onwards must be too for this offset to hold.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Alpha0) + (code - SDLK_0));
    switch (code) {
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_LCTRL: return Key::LeftControl;
    default: return std::nullopt;
    }
}

bool WindowInput::handle(const SDL_Event& e, Input& input)
{
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) return false;
        m_mouse = toScreen(e.button.x, e.button.y);
        m_held = true;
        input.pressPointer(0, m_mouse);
        return true;
    case SDL_MOUSEMOTION:
        m_mouse = toScreen(e.motion.x, e.motion.y);
        if (m_held) input.movePointer(0, m_mouse);
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !m_held) return false;
        m_mouse = toScreen(e.button.x, e.button.y);
        m_held = false;
        input.releasePointer(0, m_mouse);
        return true;
    case SDL_MOUSEWHEEL:
        input.scrollWheel(e.wheel.preciseY);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Repeats are swallowed even for unmapped keys, so a held key presses once.
        if (e.key.repeat) return true;
        const std::optional<Key> k = keyOf(e.key.keysym.sym);
        if (!k) return false;
        if (e.type == SDL_KEYDOWN)
            input.pressKey(*k);
        else
            input.releaseKey(*k);
        return true;
    }
    default: return false;
    }
}

}  // namespace engine
