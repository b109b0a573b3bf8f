/*
 * Fills a machine over real time and pays out on a tap or when it is full. The update method
 * raises clickInterval, and Collect turns it into an amount through Payout, shows the effects and
 * sets it back to 0. ShowAddMoney books the amount and floats a label taken from a pool, to which
 * the label returns after its fade. Without a star the machine neither fills nor pays.
 */
#include "stations/events/SaleMachine.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/WorldText.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Map.h"
#include "stations/events/MapTapGuard.h"
#include "ui/main/UIToast.h"

#include <algorithm>

namespace {

using engine::Axis;
using engine::Ease;
using engine::TransformTweens;
using engine::TweenTime;

}  // namespace

int SaleMachine::Stars()
{
    const GameManager* gm = GameManager::Instance.get();
    return gm ? gm->StarCount() : 0;
}

// A wait shorter than kReady pays 1. Beyond it the integer division drops the remainder: a gain of
// 1000 gives 3 per second, so 60 s would pay 180, while a gain of 299 gives 0 and the max lifts
// the result to 1.
float SaleMachine::Payout(float seconds, int gainPerMinute)
{
    if (seconds < kReady) return 1.f;
    // A longer wait never pays less than a quick tap: a school earning under 300 a minute
    // would otherwise get 0 for the full machine.
    const int perSecond = gainPerMinute / 300;
    return std::max(seconds * static_cast<float>(perSecond), 1.f);
}

void SaleMachine::start()
{
    engine::GameObject* icon = transMoney.get();
    if (!icon) return;
    engine::TweenManager& tweens = engine::TweenManager::current();
    _wobble = tweens.sequence();
    // The three turns add up to 0 (-20, +40, -20), so the icon does not drift from one loop to the
    // next.
    _wobble.append(TransformTweens::localRotateBy(*icon, {0.f, 0.f, -20.f}, 0.2f).setEase(Ease::Linear))
        .append(TransformTweens::localRotateBy(*icon, {0.f, 0.f, 40.f}, 0.4f).setEase(Ease::Linear))
        .append(TransformTweens::localRotateBy(*icon, {0.f, 0.f, -20.f}, 0.2f).setEase(Ease::Linear));
    _wobble.setLoops(-1, engine::LoopType::Restart).setClock(TweenTime::Real);
    _pulse = TransformTweens::scaleTo(*icon, 7.f, 0.7f)
                 .setEase(Ease::InOutQuad)
                 .setLoops(-1, engine::LoopType::Yoyo)
                 .setClock(TweenTime::Real);
}

void SaleMachine::update()
{
    if (const engine::Camera* camera = engine::Camera::main()) {
        // The factor is 1 at an orthographic size of 40 and 2 at 80, which keeps icon and labels
        // equally large on the screen at every zoom.
        const float size = camera->orthographicSize() / 40.f;
        if (engine::GameObject* icon = transMoney.get()) icon->transform().setLocalScale(engine::Vector3::one() * (4.f * size));
        for (const engine::Ref<engine::GameObject>& copy : transMoneys)
            if (engine::GameObject* o = copy.get()) o->transform().setLocalScale(engine::Vector3::one() * (0.3f * size));
    }
    if (Stars() <= 0) return;
    // Unscaled time fills the machine at the same rate whatever the game speed.
    clickInterval += engine::Engine::current().time().unscaledDeltaTime();
    if (clickInterval > kFull) {
        // Cut to kFull before collecting, so a long frame that overshoots the limit does not raise
        // the payout.
        clickInterval = kFull;
        Collect();
        if (UIToast* toast = UIToast::Instance.get()) toast->Show(money);
    }
    // Collect has set the interval back to 0 if it ran above, so the icon stays hidden until the
    // machine is ready again.
    if (engine::GameObject* icon = transMoney.get(); icon && clickInterval > kReady && !icon->activeSelf())
        icon->setActive(true);
}

// The press is judged here and remembered, so one that began over the interface or under a panel
// cannot collect on release.
void SaleMachine::onPointerDown(engine::PointerEventData&) { _pressed = !MapTapGuard::Refused(); }

void SaleMachine::onPointerUp(engine::PointerEventData&)
{
    // The release is not tested against the interface, only against a panel or game opened
    // since the press.
    const bool pressed = _pressed;
    // Cleared whatever the second test says, so one press collects once at most.
    _pressed = false;
    if (pressed && !MapTapGuard::Refused(false)) Collect();
}

void SaleMachine::Collect()
{
    if (Stars() <= 0) return;
    // A tap during the squash would leave the model at a half-way height; stopping the sequence
    // and setting the scale to one gives the new sequence a clean start.
    anim.kill();
    if (engine::GameObject* icon = transMoney.get()) icon->setActive(false);
    if (engine::GameObject* model = objMachine.get()) {
        model->transform().setLocalScale(engine::Vector3::one());
        anim = engine::TweenManager::current().sequence();
        anim.append(TransformTweens::scaleAxis(*model, Axis::Y, 1.2f, 0.15f).setEase(Ease::OutQuad))
            .append(TransformTweens::scaleAxis(*model, Axis::Y, 0.9f, 0.2f).setEase(Ease::InOutQuad))
            .append(TransformTweens::scaleAxis(*model, Axis::Y, 1.07f, 0.1f).setEase(Ease::OutQuad))
            .append(TransformTweens::scaleAxis(*model, Axis::Y, 1.f, 0.05f).setEase(Ease::OutQuad));
        anim.setDelay(0.01f).setClock(TweenTime::Real);
    }
    GF::Map* map = GF::Map::Instance.get();
    // Must be computed before clickInterval is cleared below. Without a map the gain is 0 and the
    // payout is 1.
    const float p = Payout(clickInterval, map ? map->GetTotalGain(1) : 0);
    if (clickInterval >= kReady) {
        if (engine::ParticleSystem* burst = moneyEft.get()) burst->play();
        // Only a ready machine updates this field, which the toast in update shows; the 1 paid for
        // a quick tap leaves it alone.
        money = p;
    }
    ShowAddMoney(p);
    clickInterval = 0.f;
}

void SaleMachine::ShowAddMoney(float p)
{
    // Booked before the label is looked for, so the player is paid even when there is no label to
    // copy.
    if (GameManager* gm = GameManager::Instance.get()) gm->AddMoney(p);
    engine::GameObject* copy = nullptr;
    // Pooled labels can have been destroyed in the meantime; dead entries are dropped until a live
    // one turns up or the pool is empty.
    while (!objTxts.empty() && !copy) {
        copy = objTxts.front().get();
        objTxts.erase(objTxts.begin());
    }
    if (!copy) {
        const engine::WorldText* original = txtMoney.get();
        if (!original) return;
        copy = &gameObject().scene().instantiate(original->gameObject(), &gameObject());
    }
    auto* text = copy->getComponent<engine::WorldText>();
    auto* coin = copy->getComponentInChildren<engine::SpriteRenderer>(true);
    // A label from the pool comes back faded to 0, so text and coin need their alpha restored.
    if (text) text->setAlpha(1.f);
    if (coin) coin->color.a = 1.f;
    copy->transform().setLocalPosition({-1.5f, 9.f, -1.f});
    copy->setActive(true);
    if (text) text->setText("+" + GF::GFUtil::Instance().FormatCurrency(p, 2));
    engine::TweenManager& tweens = engine::TweenManager::current();
    // Clears what may still run on a reused label, so an old move does not work against the new
    // one.
    tweens.kill(*copy);
    // The rise takes 1 s, and both fades wait 0.5 s and last 0.5 s, so all of them end together.
    TransformTweens::localMoveAxis(*copy, Axis::Y, 15.f, 1.f).setEase(Ease::Linear).setClock(TweenTime::Real);
    if (coin)
        tweens.to<float>(coin, [coin] { return coin->color.a; }, [coin](float a) { coin->color.a = a; }, 0.f, 0.5f)
            .setEase(Ease::Linear)
            .setDelay(0.5f)
            .setClock(TweenTime::Real);
    const engine::Ref<SaleMachine> self(this);
    const engine::Ref<engine::GameObject> done(copy);
    // Hides the label and puts it at the back of the pool; if the machine is gone, the label is
    // only hidden.
    auto hide = [self, done] {
        engine::GameObject* o = done.get();
        if (!o) return;
        o->setActive(false);
        if (SaleMachine* machine = self.get()) machine->objTxts.push_back(done);
    };
    if (text)
        tweens.to<float>(text, [text] { return text->alpha(); }, [text](float a) { text->setAlpha(a); }, 0.f, 0.5f)
            .setEase(Ease::Linear)
            .setDelay(0.5f)
            .setClock(TweenTime::Real)
            .onComplete(hide);
    else
        hide();
    // Lists each label once for the scaling in update; a reused label is in the list already.
    if (std::none_of(transMoneys.begin(), transMoneys.end(), [copy](const auto& r) { return r.get() == copy; }))
        transMoneys.emplace_back(copy);
}

void SaleMachine::fields(engine::FieldVisitor& v)
{
    v.field("clickInterval", clickInterval);
    v.field("objMachine", objMachine);
    v.field("transMoney", transMoney);
    v.field("moneyEft", moneyEft);
    v.field("txtMoney", txtMoney);
    v.field("money", money);
}
