/*
 * Builds tweens from a getter, a setter, an end value and a duration, and hands them to the
 * current TweenManager with the component as target. The lambdas hold the component by reference,
 * so a tween must not run on after it is destroyed; passing it as target is what ties the two
 * together. Property names are captured by value because the arguments are gone once the call
 * returns.
 */
#include "engine/media/RendererTweens.h"

#include "engine/media/Renderer.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/time/TweenManager.h"

#include <utility>

namespace engine {

Tween RendererTweens::floatTo(Renderer& renderer, std::string property, float value, float duration,
                              std::size_t material)
{
    // For a property the material lacks the getter gives 0, and for an index without a material
    // the setter does nothing.
    return TweenManager::current().to<float>(
        &renderer, [&renderer, property, material] { return renderer.getFloat(property, material); },
        [&renderer, property, material](float v) { renderer.setFloat(property, v, material); }, value, duration);
}

Tween RendererTweens::colorTo(Renderer& renderer, std::string property, Color value, float duration,
                              std::size_t material)
{
    // Here a missing property reads as white.
    return TweenManager::current().to<Color>(
        &renderer, [&renderer, property, material] { return renderer.getColor(property, material); },
        [&renderer, property, material](Color c) { renderer.setColor(property, c, material); }, value, duration);
}

Tween RendererTweens::fade(Renderer& renderer, float alpha, float duration, std::string property,
                           std::size_t material)
{
    return TweenManager::current().to<float>(
        &renderer, [&renderer, property, material] { return renderer.getColor(property, material).a; },
        [&renderer, property, material](float a) {
            // The colour is read again at each step instead of being captured once, so a change
            // made to red, green or blue during the fade is kept: with (1, 0, 0) now in place and
            // a = 0.5, (1, 0, 0, 0.5) is written.
            Color c = renderer.getColor(property, material);
            c.a = a;
            renderer.setColor(property, c, material);
        },
        alpha, duration);
}

Tween RendererTweens::textureOffsetTo(Renderer& renderer, Vector2 offset, float duration, std::string property,
                                      std::size_t material)
{
    return TweenManager::current().to<Vector2>(
        &renderer, [&renderer, property, material] { return renderer.getTextureOffset(property, material); },
        [&renderer, property, material](Vector2 v) { renderer.setTextureOffset(property, v, material); }, offset,
        duration);
}

Tween RendererTweens::tint(SpriteRenderer& sprite, Color color, float duration)
{
    return TweenManager::current().to<Color>(
        &sprite, [&sprite] { return sprite.color; }, [&sprite](Color c) { sprite.color = c; }, color, duration);
}

Tween RendererTweens::sizeTo(SpriteRenderer& sprite, Vector2 size, float duration)
{
    // A size still at zero is read as zero, not as the sprite's own size.
    return TweenManager::current().to<Vector2>(
        &sprite, [&sprite] { return sprite.size; }, [&sprite](Vector2 v) { sprite.size = v; }, size, duration);
}

}  // namespace engine
