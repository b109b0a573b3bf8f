/*
 * Animates the indicators shown with a person: timed rings, growing bars, a message bubble, an
 * illness countdown and a rising income text. Animated parts are cleared of old tweens and set to
 * their start look before new tweens run, so a repeated call starts over; the bubble instead
 * refuses a repeat while isShowing is set. Animations follow game time, but the bubble's hold does
 * not. Callbacks keep checked references, since their objects may be gone when a tween ends.
 */
#include "stations/Emoji.h"

#include "data/DataManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/media/Renderer.h"
#include "engine/media/RendererTweens.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "framework/client/MyDebug.h"
#include "framework/util/GFUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Renderer;
using engine::RendererTweens;
using engine::TweenManager;
using engine::TweenTime;

namespace {

constexpr const char* kFill = "_Fill";
constexpr float kFullArc = 360.f;
constexpr float kBarFade = 0.25f;
constexpr float kToastSpriteFade = 0.15f;
constexpr float kToastTextFade = 0.1f;
constexpr engine::Vector3 kFacing{-45.f, -45.f, 0.f};
constexpr engine::Vector3 kMoneyStart{0.f, 0.25f, 0.5f};
constexpr float kMoneyTop = 0.75f;
constexpr float kMoneyRise = 1.f;
constexpr float kMoneyFadeDelay = 0.5f;
constexpr float kMoneyFade = 0.5f;

// A NaN or endless value (a skill over a zero sum, say) draws as an empty bar.
float FiniteOrZero(float v) { return std::isfinite(v) ? v : 0.f; }

// Service times come from buffed arithmetic: a negative or NaN one runs out at once.
float Seconds(float s) { return std::isfinite(s) && s > 0.f ? s : 0.f; }

}  // namespace

// Nears 1 as skill grows: 20 gives 20 / 100 = 0.2 and 80 gives 80 / 160 = 0.5. A sum of zero or
// less, or a NaN, gives 0.
float Emoji::SkillFraction(float skill)
{
    const float sum = skill + 80.f;
    return sum > 0.f ? FiniteOrZero(skill / sum) : 0.f;
}

float Emoji::RepletionFraction(float repletion) { return FiniteOrZero(repletion / 100.f); }

// 125 gives 02:05. Minutes are not carried into hours, so 3600 gives 60:00; negative input gives
// 00:00.
std::string Emoji::CountdownText(int seconds)
{
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void Emoji::fields(engine::FieldVisitor& visitor)
{
    visitor.field("objProgress", objProgress);
    visitor.field("objSubjectOne", objSubjectOne);
    visitor.field("objSubjectTwo", objSubjectTwo);
    visitor.field("objSubjectThree", objSubjectThree);
    visitor.field("objSubjectFour", objSubjectFour);
    visitor.field("objMoto", objMoto);
    visitor.field("objYLJ", objYLJ);
    visitor.field("objWJJ", objWJJ);
    visitor.field("objZTC", objZTC);
    visitor.field("objZZJ", objZZJ);
    visitor.field("objRepletion", objRepletion);
    visitor.field("Toast", Toast);
    visitor.field("txtMsg", txtMsg);
    visitor.field("objIll", objIll);
    visitor.field("Text", Text);
    visitor.field("objIllProgress", objIllProgress);
}

// Sets the arc full and empties it from 360 to 0 over the given time. The tween is returned so
// that the caller can add what happens at the end; a ring without an arc renderer is logged, is
// not switched on and yields an empty tween.
engine::Tween Emoji::RunRing(GameObject& ring, float time)
{
    GameObject* arc = ring.child(0);
    Renderer* renderer = arc ? arc->getComponent<Renderer>() : nullptr;
    if (!renderer) {
        MyDebug::LogError("Emoji: ring '" + ring.name() + "' has no arc sprite as child 0");
        return {};
    }
    ring.setActive(true);
    TweenManager::current().kill(*renderer);
    renderer->setFloat(kFill, kFullArc);
    return RendererTweens::floatTo(*renderer, kFill, 0.f, Seconds(time))
        .setEase(Ease::Linear)
        .setClock(TweenTime::Game);
}

void Emoji::ShowProgress(float time)
{
    GameObject* ring = objProgress.get();
    if (!ring) return;
    const Ref<GameObject> target = ring;
    RunRing(*ring, time).onComplete([target] {
        if (GameObject* o = target.get()) o->setActive(false);
    });
}

// Both values are fractions of the full height: with 0.25 and 0.5 the fill is set to a quarter of
// BarHeight at once and grows to half of it over duration. Then all renderers of the bar fade out.
void Emoji::ShowBar(GameObject* bar, float oldValue, float newValue, float duration)
{
    if (!bar) return;
    bar->setActive(true);
    TweenManager& tweens = TweenManager::current();
    // A bar asked again starts over: the previous growth and fade stop where they are.
    for (Renderer* r : bar->getComponentsInChildren<Renderer>(true)) {
        tweens.kill(*r);
        // A finished run leaves alpha 0 on a still active object, so without this the next run
        // would be invisible.
        r->setColor(RendererTweens::kMainColor, engine::Color::white());
    }
    GameObject* fillObject = bar->child(1);
    auto* fill = fillObject ? fillObject->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!fill) {
        MyDebug::LogError("Emoji: bar '" + bar->name() + "' has no fill sprite as child 1");
        return;
    }
    fill->size = {BarWidth, FiniteOrZero(oldValue) * BarHeight};
    const Ref<GameObject> target = bar;
    RendererTweens::sizeTo(*fill, {BarWidth, FiniteOrZero(newValue) * BarHeight}, Seconds(duration))
        .setEase(Ease::Linear)
        .setClock(TweenTime::Game)
        .onComplete([target] {
            GameObject* o = target.get();
            if (!o) return;
            // Faded, not hidden: the bar object stays active.
            for (Renderer* r : o->getComponentsInChildren<Renderer>(true))
                RendererTweens::colorTo(*r, RendererTweens::kMainColor, {1.f, 1.f, 1.f, 0.f}, kBarFade)
                    .setEase(Ease::Linear)
                    .setClock(TweenTime::Game);
        });
}

void Emoji::ShowSubjectOne(float oldValue, float newValue, float duration)
{
    ShowBar(objSubjectOne.get(), oldValue, newValue, duration);
}
void Emoji::ShowSubjectTwo(float oldValue, float newValue, float duration)
{
    ShowBar(objSubjectTwo.get(), oldValue, newValue, duration);
}
void Emoji::ShowSubjectThree(float oldValue, float newValue, float duration)
{
    ShowBar(objSubjectThree.get(), oldValue, newValue, duration);
}
void Emoji::ShowSubjectFour(float oldValue, float newValue, float duration)
{
    ShowBar(objSubjectFour.get(), oldValue, newValue, duration);
}
void Emoji::ShowMoto(float oldValue, float newValue, float duration)
{
    ShowBar(objMoto.get(), oldValue, newValue, duration);
}
void Emoji::ShowYLJ(float oldValue, float newValue, float duration)
{
    ShowBar(objYLJ.get(), oldValue, newValue, duration);
}
void Emoji::ShowWJJ(float oldValue, float newValue, float duration)
{
    ShowBar(objWJJ.get(), oldValue, newValue, duration);
}
void Emoji::ShowZTC(float oldValue, float newValue, float duration)
{
    ShowBar(objZTC.get(), oldValue, newValue, duration);
}
void Emoji::ShowZZJ(float oldValue, float newValue, float duration)
{
    ShowBar(objZZJ.get(), oldValue, newValue, duration);
}

// RepletionFraction does not cap (150 gives 1.5), so the end of the growth is cut to a full bar
// here. An infinite value becomes 0 before the cap and draws empty.
void Emoji::ShowRepletion(float oldValue, float newValue, float duration)
{
    ShowBar(objRepletion.get(), oldValue, std::min(FiniteOrZero(newValue), 1.f), duration);
}

// Killing the running fade first keeps an unfinished fade-out from working against a new fade-in.
// Sprite and text are handled separately, so either may be absent.
void Emoji::FadeToast(float alpha)
{
    TweenManager& tweens = TweenManager::current();
    if (engine::SpriteRenderer* sprite = Toast.get()) {
        tweens.kill(*sprite);
        RendererTweens::fade(*sprite, alpha, kToastSpriteFade).setEase(Ease::Linear).setClock(TweenTime::Game);
    }
    if (engine::WorldText* text = txtMsg.get()) {
        tweens.kill(*text);
        engine::UiTweens::fade(*text, alpha, kToastTextFade).setEase(Ease::Linear).setClock(TweenTime::Game);
    }
}

void Emoji::ShowToast(int state)
{
    // A request while a bubble is up is dropped, not queued.
    if (isShowing) return;
    std::string text = GF::DataManager::Instance().GetToastMsg(state);
    if (text.empty()) return;
    // Set only once a text is known to exist: a state without a message must not block later ones.
    isShowing = true;
    if (engine::WorldText* label = txtMsg.get()) label->setText(std::move(text));
    FadeToast(1.f);
    const Ref<Emoji> self = this;
    // The hold is real time, so a sped-up game still leaves the player time to read.
    tweener = GF::GFUtil::Instance().Delay2Do(ToastHold, [self] {
        if (Emoji* emoji = self.get()) emoji->HideToast();
    });
}

// Clears isShowing when the fade-out starts, not when it ends, so a new message may appear during
// it; FadeToast then stops the old fade.
void Emoji::HideToast()
{
    FadeToast(0.f);
    isShowing = false;
    tweener = {};
}

void Emoji::ShowIll(bool show)
{
    if (GameObject* icon = objIll.get()) icon->setActive(show);
}

// Runs two tweens side by side: the arc on its renderer and the whole seconds on the ring object.
// For 90 the label goes from 01:30 to 00:00 while the arc empties, and the countdown's end hides
// the ring, even when child 2 carries no label.
void Emoji::ShowIllProgress(int time)
{
    GameObject* ring = objIllProgress.get();
    if (!ring) return;
    time = std::max(time, 0);
    // The countdown runs on the ring object, so a new cure stops the old one with it.
    TweenManager& tweens = TweenManager::current();
    tweens.kill(*ring);
    RunRing(*ring, static_cast<float>(time));
    GameObject* labelObject = ring->child(2);
    const Ref<engine::WorldText> label = labelObject ? labelObject->getComponent<engine::WorldText>() : nullptr;
    const auto show = [label](int t) {
        if (engine::WorldText* l = label.get()) l->setText(CountdownText(t));
    };
    show(time);
    const Ref<GameObject> target = ring;
    tweens.fromTo<int>(ring, show, time, 0, static_cast<float>(time))
        .setEase(Ease::Linear)
        .setClock(TweenTime::Game)
        .onComplete([target] {
            if (GameObject* o = target.get()) o->setActive(false);
        });
}

void Emoji::AddMoney(float money)
{
    engine::WorldText* label = Text.get();
    if (!label) return;
    GameObject& object = label->gameObject();
    TweenManager& tweens = TweenManager::current();
    // A second income starts the text over instead of being faded by the first one's tweens.
    tweens.kill(object);
    // The move runs on the object and the fade on the label, so both must be stopped.
    tweens.kill(*label);
    object.transform().setLocalPosition(kMoneyStart);
    label->setAlpha(1.f);
    label->setText("+" + GF::GFUtil::Instance().FormatCurrency(money, 2));
    // Local y rises from 0.25 to 0.75 over 1 s. The text stays opaque for the first 0.5 s and
    // fades in the other 0.5 s, so it vanishes just as it reaches the top.
    engine::TransformTweens::localMoveAxis(object, engine::Axis::Y, kMoneyTop, kMoneyRise)
        .setEase(Ease::Linear)
        .setClock(TweenTime::Game);
    engine::UiTweens::fade(*label, 0.f, kMoneyFade)
        .setDelay(kMoneyFadeDelay)
        .setEase(Ease::Linear)
        .setClock(TweenTime::Game);
}

// Sets the rotation anew after the frame's updates, so the indicators keep facing the same way
// when the person turns.
void Emoji::lateUpdate() { transform().setEulerAngles(kFacing); }

// Stops a pending hold, which would otherwise run on after the bubble is gone.
void Emoji::onDestroy() { tweener.kill(); }
