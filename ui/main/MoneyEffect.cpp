/*
 * Plays a reward burst in two stages. Burst copies an effect template under the interface root;
 * when a MoneyEffect in such a copy starts, it spreads ten pieces at random, and each piece's
 * completion calls Fly, which sends it to the money or diamond counter. The object schedules its
 * own destruction at the start, so the whole flight has to fit into 3 s.
 */
#include "ui/main/MoneyEffect.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/UIManager.h"
#include "ui/main/UIMain.h"

namespace {

// The counter a piece flies to, looked up when it sets off: the main screen may not be open
// yet (before play begins) or any more (after a map change).
engine::GameObject* CounterOf(int type)
{
    const UIManager* ui = UIManager::Instance.get();
    const auto* main = ui ? dynamic_cast<const UIMain*>(ui->GetUI(EUITYPE::UIMain)) : nullptr;
    // A screen about to be destroyed counts as closed, so no piece takes aim at a label that is
    // going.
    if (!main || main->gameObject().destroyPending()) return nullptr;
    const engine::Ref<engine::Text>& label = type == 0 ? main->txtMoney : main->txtDiamand;
    return label ? &label->gameObject() : nullptr;
}

}  // namespace

engine::GameObject* MoneyEffect::Burst(const char* name)
{
    const UIManager* ui = UIManager::Instance.get();
    if (!ui || !ui->UIRoot) return nullptr;
    const auto effect = AssetManager::Instance().LoadAsset<engine::Template>("other", name);
    if (!effect) {
        MyDebug::LogError(std::string("reward burst not found: ") + name);
        return nullptr;
    }
    engine::GameObject& root = ui->UIRoot->gameObject();
    // The copy may destroy itself after 3 s, so a caller should not hold on to this raw pointer.
    return &effect->instantiate(root.scene(), &root);
}

void MoneyEffect::fields(engine::FieldVisitor& v)
{
    v.field("objMoney", objMoney);
    v.field("effectType", type);  // "type" names the behaviour in a template entry
}

void MoneyEffect::start()
{
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound("getMoney", false);
    // Scheduled before the early return below, so a burst that shows no pieces is removed too.
    gameObject().scene().destroy(gameObject(), 3.f);
    if (!objMoney || !engine::Platform::current().prefs().hasKey("DailyGuide")) return;
    engine::Random& random = engine::Platform::current().random();
    for (int i = 0; i < 10; ++i) {
        // Pieces are children of this object and go with it.
        engine::GameObject& piece = gameObject().scene().instantiate(*objMoney, &gameObject());
        piece.transform().setLocalPosition(engine::Vector3::zero());
        piece.setActive(true);
        const engine::Vector3 spread{random.range(-250.f, 250.f), random.range(-200.f, 200.f), 0.f};
        // Both the effect and the piece may be destroyed before the spread ends, so the callback
        // holds Refs and checks them.
        const engine::Ref<MoneyEffect> self(*this);
        const engine::Ref<engine::GameObject> flying(piece);
        engine::TransformTweens::localMoveTo(piece, spread, 0.25f)
            .setDelay(0.05f)
            .setEase(engine::Ease::Linear)
            .onComplete([self, flying, i] {
                if (self && flying) self->Fly(*flying, i);
            });
    }
}

void MoneyEffect::Fly(engine::GameObject& piece, int index) const
{
    // Looked up now rather than in start, since the screen may have closed during the spread; a
    // piece without a counter is just hidden.
    const engine::GameObject* counter = CounterOf(type);
    if (!counter) {
        piece.setActive(false);
        return;
    }
    const engine::Vector3 at = counter->transform().position();
    // Staggers the pieces: index 0 waits 0.1 s, index 9 waits 0.55 s. With 0.3 s of spread before
    // and 0.4 s of flight after, the last one arrives at about 1.25 s.
    const float delay = 0.1f + 0.05f * static_cast<float>(index);
    engine::TransformTweens::moveTo(piece, {at.x, at.y, 0.f}, 0.4f).setDelay(delay).setEase(engine::Ease::InQuad);
    const engine::Ref<engine::GameObject> flying(piece);
    // Same delay and length as the move, so the piece shrinks to half on its way and is hidden as
    // it arrives.
    engine::TransformTweens::scaleTo(piece, 0.5f, 0.4f)
        .setDelay(delay)
        .setEase(engine::Ease::Linear)
        .onComplete([flying] {
            if (flying) flying->setActive(false);
        });
}
