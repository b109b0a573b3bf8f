#pragma once

#include "engine/core/Math.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenTypes.h"

#include <string>

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
class WorldText;

// Tweens of interface values, on the current engine's manager. Each one's target is the
// behaviour it changes: it dies with it, and TweenManager::kill(behaviour) stops it.
class UiTweens {
public:
    static Tween fade(CanvasGroup& group, float alpha, float duration);
    // Any graphic: image, raw image, text.
    static Tween fade(Graphic& graphic, float alpha, float duration);
    static Tween fade(WorldText& text, float alpha, float duration);
    // The whole tint, alpha included.
    static Tween color(Graphic& graphic, Color color, float duration);
    static Tween color(WorldText& text, Color color, float duration);
    static Tween fillAmount(Image& image, float amount, float duration);
    static Tween anchoredPosition(RectTransform& rt, Vector2 position, float duration);
    static Tween anchoredPositionAxis(RectTransform& rt, Axis axis, float value, float duration);
    // Writes `text` into the label from empty (see TypewriterDriver) at a steady speed.
    static Tween typewriter(Text& label, std::string text, float charactersPerSecond);
    static Tween typewriter(WorldText& label, std::string text, float charactersPerSecond);
};

}  // namespace engine
