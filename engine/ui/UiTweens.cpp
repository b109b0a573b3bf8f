/*
 * Builds each tween from a getter and a setter over one interface object and hands it to the
 * current TweenManager with that object as its target. The lambdas hold the object by reference,
 * so they rely on the manager dropping the tween when its target dies. The typewriter pair passes
 * a TypewriterDriver to drive() instead, and gives a speed where the others give a duration.
 */
#include "engine/ui/UiTweens.h"

#include "engine/time/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypewriterDriver.h"
#include "engine/ui/WorldText.h"

#include <memory>

namespace engine {

Tween UiTweens::fade(CanvasGroup& group, float alpha, float duration)
{
    return TweenManager::current().to<float>(
        &group, [&group] { return group.alpha(); }, [&group](float a) { group.setAlpha(a); }, alpha, duration);
}

Tween UiTweens::fade(Graphic& graphic, float alpha, float duration)
{
    return TweenManager::current().to<float>(
        &graphic, [&graphic] { return graphic.alpha(); }, [&graphic](float a) { graphic.setAlpha(a); }, alpha,
        duration);
}

Tween UiTweens::fade(WorldText& text, float alpha, float duration)
{
    return TweenManager::current().to<float>(
        &text, [&text] { return text.alpha(); }, [&text](float a) { text.setAlpha(a); }, alpha, duration);
}

Tween UiTweens::color(Graphic& graphic, Color color, float duration)
{
    return TweenManager::current().to<Color>(
        &graphic, [&graphic] { return graphic.color(); }, [&graphic](Color c) { graphic.setColor(c); }, color,
        duration);
}

Tween UiTweens::color(WorldText& text, Color color, float duration)
{
    // For this class setColor replaces alpha as well, so a fade on the same text at the same time
    // would compete for that channel.
    return TweenManager::current().to<Color>(
        &text, [&text] { return text.color(); }, [&text](Color c) { text.setColor(c); }, color, duration);
}

Tween UiTweens::fillAmount(Image& image, float amount, float duration)
{
    return TweenManager::current().to<float>(
        &image, [&image] { return image.fillAmount(); }, [&image](float v) { image.setFillAmount(v); }, amount,
        duration);
}

Tween UiTweens::anchoredPosition(RectTransform& rt, Vector2 position, float duration)
{
    return TweenManager::current().to<Vector2>(
        &rt, [&rt] { return rt.anchoredPosition(); }, [&rt](Vector2 p) { rt.setAnchoredPosition(p); }, position,
        duration);
}

Tween UiTweens::anchoredPositionAxis(RectTransform& rt, Axis axis, float value, float duration)
{
    // Only the chosen axis is written, so another tween may move the other one meanwhile.
    const bool x = axis == Axis::X;
    return TweenManager::current().to<float>(
        &rt, [&rt, x] { return x ? rt.anchoredPosition().x : rt.anchoredPosition().y; },
        [&rt, x](float v) {
            // Read afresh on every step, so the other axis keeps its current value; a position
            // captured at the start would undo what another tween has moved since.
            Vector2 p = rt.anchoredPosition();
            (x ? p.x : p.y) = v;
            rt.setAnchoredPosition(p);
        },
        value, duration);
}

Tween UiTweens::typewriter(Text& label, std::string text, float charactersPerSecond)
{
    // The rich text switch is read once here, and the driver counts its characters at
    // construction, so changing the switch later does not alter the steps of this tween. With it
    // on, "<b>Hi</b>" counts as 2 characters.
    auto driver = std::make_unique<TypewriterDriver>([&label](const std::string& s) { label.setText(s); },
                                                     std::move(text), label.richText());
    // Speed-based, so the number is a rate over the driver's distance, which is its character
    // count: 30 characters at 10 per second take 3 seconds.
    return TweenManager::current().drive(&label, std::move(driver), charactersPerSecond).setSpeedBased();
}

Tween UiTweens::typewriter(WorldText& label, std::string text, float charactersPerSecond)
{
    auto driver = std::make_unique<TypewriterDriver>([&label](const std::string& s) { label.setText(s); },
                                                     std::move(text), label.richText());
    return TweenManager::current().drive(&label, std::move(driver), charactersPerSecond).setSpeedBased();
}

}  // namespace engine
