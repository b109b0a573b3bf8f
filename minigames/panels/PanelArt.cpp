/*
 * Chooses title art by the client's language and starts the entrance tweens that result panels
 * share. Each function sets its tween going and returns at once, so a caller lines up several
 * entrances by their delays alone.
 */
#include "minigames/panels/PanelArt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/client/MyClient.h"

std::optional<std::size_t> PanelArt::LanguageIndex()
{
    const MyClient* client = MyClient::Instance.get();
    // A missing client counts as English and gives 2, not an empty result.
    switch (client ? client->language : SystemLanguage::English) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return 0;
    case SystemLanguage::ChineseTraditional: return 1;
    case SystemLanguage::English: return 2;
    }
    return std::nullopt;
}

void PanelArt::ShowTitle(engine::SkeletonAnimation* title,
                         const std::vector<engine::AssetRef<engine::SkeletonData>>& perLanguage)
{
    if (!title) return;
    // A list too short for the index, or an empty entry in it, keeps the skeleton data already
    // set; English (2) with a two-entry list is such a case.
    if (const std::optional<std::size_t> i = LanguageIndex(); i && *i < perLanguage.size() && perLanguage[*i])
        title->setSkeletonData(perLanguage[*i].shared());
    title->initialize();
}

void PanelArt::FadeIn(engine::CanvasGroup* group)
{
    if (!group) return;
    engine::UiTweens::fade(*group, 1.f, kMotionSeconds)
        .setEase(engine::Ease::Linear)
        .setDelay(kFadeDelay)
        .setClock(engine::TweenTime::Real);
}

void PanelArt::PopIn(engine::GameObject& button, float delay)
{
    // Set to zero at once, or the button would show at its old size until the delay ends.
    button.transform().setLocalScale({0.f, 0.f, 0.f});
    engine::TransformTweens::scaleTo(button, 1.f, kMotionSeconds)
        .setEase(engine::Ease::OutBack)
        .setDelay(delay)
        .setClock(engine::TweenTime::Real);
}
