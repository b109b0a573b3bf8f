// The main screen's experience bar, star bands and icon flights.
#include "ui/main/UIMain.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "ui/main/StarBand.h"
#include "ui/main/UIToast.h"


namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// Drops the target's depth, so flying icons end at z = 0 whatever the depth of the object they fly
// to.
engine::Vector3 FlatTarget(const engine::GameObject& target)
{
    const engine::Vector3 p = target.transform().position();
    return {p.x, p.y, 0.f};
}

}  // namespace

// Adds the experience, then derives stars, fill and texts from the new total through StarBand. The
// sum is stored first because everything below reads it from the manager.
void UIMain::AddExp(int exp)
{
    GameManager* manager = GameManager::Instance.get();
    if (!manager) return;
    // A call with 0 shows no toast but still recomputes and redraws the bar, so it can serve as a
    // plain refresh.
    if (exp >= 1)
        if (UIToast* toast = UIToast::Instance.get()) toast->ShowAddExpToast(exp);
    manager->curExp += exp;

    const std::vector<float>& thresholds = GF::DataManager::Instance().GetMapExp();
    // The flag limits the message to one per screen object; AddExp would otherwise log it again on
    // each gain.
    if (thresholds.size() < 4 && !m_reportedThresholds) {
        m_reportedThresholds = true;
        MyDebug::LogError("UIMain: map " + std::to_string(MyClient::SceneIndex + 1) + " has " +
                          std::to_string(thresholds.size()) + " star thresholds of 4; the missing ones stand at the map's total");
    }
    const StarBand band = StarBand::Of(static_cast<float>(manager->curExp), thresholds, static_cast<float>(manager->TotalExp));

    if (band.stars == 5 && !prefs().hasKey("StarGuide2")) manager->ShowGuide(8, nullptr);
    if (imgStarProgress) imgStarProgress->setFillAmount(band.fill);
    manager->SetStarCount(band.stars);
    if (band.stars == 1 && !prefs().hasKey("StarGuide1")) manager->ShowGuide(6, nullptr);
    if (band.stars == 4) prefs().setInt("UnlockMap3", 1);
    // Asked on each call at four or more stars. Show9StarGuide itself decides whether the total is
    // high enough and the guide still due.
    if (band.stars >= 4) Show9StarGuide();

    if (txtExp) txtExp->setText("<color=#ffda10>" + GF::GFUtil::NumberText(band.cur) + "</color>/" + GF::GFUtil::NumberText(band.need));
    if (txtStar) txtStar->setText(std::to_string(band.stars));
    // Sent whether or not the star count has changed, so a listener cannot take it as proof of a
    // new star.
    SendNotification(GF::MVC::MSG::StarUp);
}

void UIMain::Show9StarGuide()
{
    // Adds up the stored counts of three maps, with 0 for a map that has none yet. Counts of 4, 4
    // and 1 give 9 and pass the test; 4, 4 and 0 give 8 and do not.
    const int stars = prefs().getInt("Map1StarCount", 0) + prefs().getInt("Map2StarCount", 0) + prefs().getInt("Map3StarCount", 0);
    if (stars > 8 && !prefs().hasKey("StarGuide9"))
        if (GameManager* manager = GameManager::Instance.get()) manager->ShowGuide(59, nullptr);
}

// The flight carries the capacity itself: each of the ten icons adds 1 to the maximum student
// count when its shrink completes, 10 in all. When the template or the counter is missing, the
// method returns before any of it is added.
void UIMain::FlyCapacityIcons()
{
    if (!objPeople || !txtStudentCount) return;
    engine::Scene& scene = gameObject().scene();
    const engine::Vector3 target = FlatTarget(txtStudentCount->gameObject());
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& icon = scene.instantiate(*objPeople, &gameObject());
        icon.setActive(true);
        // Starts are staggered from 0.3 s for the first icon to 1.65 s for the last, which lands
        // at 2.35 s. The 0.25 s pop below is over before the earliest start, so the two scale
        // tweens of one icon do not overlap.
        const float delay = 0.3f + 0.15f * static_cast<float>(i);
        engine::TransformTweens::scaleTo(icon, 1.f, 0.25f).setEase(engine::Ease::OutBack).setClock(engine::TweenTime::Real);
        engine::TransformTweens::moveTo(icon, target, 0.7f)
            .setDelay(delay)
            .setEase(engine::Ease::InQuad)
            .setClock(engine::TweenTime::Real);
        const engine::Ref<engine::GameObject> landing(icon);
        const engine::Ref<engine::Text> counter = txtStudentCount;
        // Shares delay and duration with the move, so its completion also marks the arrival at the
        // counter.
        engine::TransformTweens::scaleTo(icon, 0.5f, 0.7f)
            .setDelay(delay)
            .setEase(engine::Ease::Linear)
            .setClock(engine::TweenTime::Real)
            .onComplete([landing, counter] {
                if (engine::GameObject* landed = landing.get()) landed->scene().destroy(*landed);
                // Does not depend on the icon: the capacity is added even if the icon was
                // destroyed before it landed.
                if (GameManager* manager = GameManager::Instance.get())
                    manager->SetMaxStudentCount(manager->GetMaxStudentCount() + 1);
                engine::GameObject* frame = counter ? counter->gameObject().parent() : nullptr;
                if (!frame) return;
                // Landings come 0.15 s apart but a pulse lasts 0.3 s, so the previous one is
                // usually still running. Ending it and resetting the scale to 1 keeps each pulse
                // starting from normal size; otherwise the frame could stay enlarged.
                engine::TweenManager::current().kill(*frame);
                frame->transform().setLocalScale(engine::Vector3::one());
                engine::TransformTweens::scaleTo(*frame, 1.1f, 0.15f)
                    .setEase(engine::Ease::Linear)
                    .setLoops(2, engine::LoopType::Yoyo)
                    .setClock(engine::TweenTime::Real);
            });
    }
}

// The key pops up for 0.5 s, rests until 0.75 s, then flies and shrinks together until 1.25 s. It
// only shows the gain: no key count is changed here.
void UIMain::FlyKeyIcon()
{
    if (!objMiniGameKey || !btnMiniGame) return;
    engine::GameObject& key = gameObject().scene().instantiate(*objMiniGameKey, &gameObject());
    key.setActive(true);
    engine::TransformTweens::scaleTo(key, 1.f, 0.5f).setEase(engine::Ease::OutBack).setClock(engine::TweenTime::Real);
    engine::TransformTweens::moveTo(key, FlatTarget(btnMiniGame->gameObject()), 0.5f)
        .setDelay(0.75f)
        .setEase(engine::Ease::InBack)
        .setClock(engine::TweenTime::Real);
    const engine::Ref<engine::GameObject> landing(key);
    const engine::Ref<engine::Button> button = btnMiniGame;
    // Starts after the pop-up scale has ended, so the two do not fight over the key's size.
    engine::TransformTweens::scaleTo(key, 0.25f, 0.5f)
        .setDelay(0.75f)
        .setEase(engine::Ease::InBack)
        .setClock(engine::TweenTime::Real)
        .onComplete([landing, button] {
            if (engine::GameObject* landed = landing.get()) landed->scene().destroy(*landed);
            // Two yoyo loops go out to 1.1 and back, so the button ends at the size it started
            // from.
            if (button)
                engine::TransformTweens::scaleTo(button->gameObject(), 1.1f, 0.25f)
                    .setEase(engine::Ease::Linear)
                    .setLoops(2, engine::LoopType::Yoyo)
                    .setClock(engine::TweenTime::Real);
        });
}
