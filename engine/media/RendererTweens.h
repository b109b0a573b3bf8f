#pragma once

#include "engine/core/Math.h"
#include "engine/time/Tween.h"

#include <cstddef>
#include <string>

namespace engine {

class Renderer;
class SpriteRenderer;

// Tweens of a renderer's material properties and of a sprite's drawn size, on the current
// engine's manager. They change the renderer's own copy of the material, like every setter
// of Renderer. Their target is the renderer: they die with it, and
// TweenManager::kill(renderer) stops all of them (game code stops "the tweens on the
// material" that way before starting a new one).
class RendererTweens {
public:
    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

    static Tween floatTo(Renderer& renderer, std::string property, float value, float duration,
                         std::size_t material = 0);
    static Tween colorTo(Renderer& renderer, std::string property, Color value, float duration,
                         std::size_t material = 0);
    // The alpha of a colour property alone; its red, green and blue stay free.
    static Tween fade(Renderer& renderer, float alpha, float duration, std::string property = kMainColor,
                      std::size_t material = 0);
    static Tween textureOffsetTo(Renderer& renderer, Vector2 offset, float duration,
                                 std::string property = kMainTexture, std::size_t material = 0);
    // The sprite's own tint (not its material).
    static Tween tint(SpriteRenderer& sprite, Color color, float duration);
    // The size a sliced or tiled sprite is drawn at, in world units.
    static Tween sizeTo(SpriteRenderer& sprite, Vector2 size, float duration);
};

}  // namespace engine
