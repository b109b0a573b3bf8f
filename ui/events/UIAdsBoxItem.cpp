/*
 * Handles one envelope of the mail-box panel: its tap, its draw and the showing of its reward. A
 * tap goes through Open, which draws and then reports to the panel; the panel answers with
 * HasClick on every envelope, and those still closed turn over a second later. Each route ends in
 * ShowReward, which draws once and removes the drawn entry from the table shared with the other
 * envelopes.
 */
#include "ui/events/UIAdsBoxItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/media/ClipPlayer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Map.h"

#include <algorithm>

namespace {

constexpr float kShowSeconds = 0.25f;

// Without a map the income is 0, so a money reward then shows as nothing.
float IncomePerMinute()
{
    GF::Map* map = GF::Map::Instance.get();
    return map ? static_cast<float>(map->GetTotalGain(1)) : 0.f;
}

}  // namespace

void UIAdsBoxItem::fields(engine::FieldVisitor& v)
{
    v.field("spReward", spReward);
    v.field("tlgBg", tlgBg);
    v.field("button", button);
    v.field("imgIcon", imgIcon);
    v.field("txtNum", txtNum);
    v.field("transEmail", transEmail);
    v.field("transReward", transReward);
}

void UIAdsBoxItem::awake()
{
    if (engine::Button* b = button.get()) b->onClick().addListener(*this, [this] { Open(); });
}

// Weights act as rising upper bounds, not as shares: with 10, 30 and 60, an r of 25 gives index 1.
// The list must therefore be in ascending order, or a smaller weight after a larger one is never
// picked. An empty list gives -1.
int UIAdsBoxItem::Pick(const std::vector<GF::AdsBoxReward>& rewards, float r)
{
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (r <= static_cast<float>(rewards[i].Weight)) return static_cast<int>(i);
    return -1;
}

void UIAdsBoxItem::Open()
{
    if (!canClick) return;
    // Set before the callback, because the panel calls HasClick from within it and an envelope not
    // marked open would schedule a turn-over.
    isOpen = true;
    ShowReward(true);
    if (OnClickCallback) OnClickCallback(reward);
}

void UIAdsBoxItem::HasClick()
{
    canClick = false;
    if (engine::Button* b = button.get())
        engine::TransformTweens::scaleTo(b->gameObject(), 0.f, kShowSeconds)
            .setEase(engine::Ease::InBack)
            .setClock(engine::TweenTime::Game);
    if (isOpen) return;
    const engine::Ref<UIAdsBoxItem> self(*this);
    // Kept in m_turnOver so that an earlier ShowReward, as from open-all, can cancel it.
    m_turnOver = GF::GFUtil::Instance().Delay2Do(1.f, [self] {
        if (UIAdsBoxItem* item = self.get()) item->ShowReward(false);
    });
}

void UIAdsBoxItem::ShowReward(bool isClick)
{
    // A tap, the delayed turn-over and open-all can all arrive here. A second draw would replace
    // the reward already shown and use up another entry.
    if (m_drawn) return;
    m_drawn = true;
    m_turnOver.kill();
    if (engine::GameObject* email = transEmail.get())
        if (engine::ClipPlayer* clips = email->getComponentInChildren<engine::ClipPlayer>()) clips->play("xf2");
    if (engine::GameObject* shown = transReward.get()) {
        const engine::Ref<engine::Toggle> toggle = tlgBg;
        engine::TransformTweens::scaleTo(*shown, 1.f, kShowSeconds)
            .setEase(engine::Ease::OutBack)
            .setDelay(1.f)
            .setClock(engine::TweenTime::Game)
            .onStart([toggle, isClick] {
                // Only the envelope the player tapped is marked here, as its reward starts to
                // grow.
                if (engine::Toggle* t = toggle.get(); t && isClick) t->setIsOn(true);
            });
    }
    std::vector<GF::AdsBoxReward> none;
    std::vector<GF::AdsBoxReward>& left = adBox ? adBox->Rewards : none;
    totalWeight = 0;
    // Taken anew from what is left: once the 60 of 10, 30 and 60 is gone, r runs only up to 30, so
    // Pick still finds an entry.
    for (const GF::AdsBoxReward& r : left) totalWeight = std::max(totalWeight, r.Weight);
    const float r = engine::Platform::current().random().range(0.f, static_cast<float>(totalWeight));
    const int picked = Pick(left, r);
    reward = picked < 0 ? GF::AdsBoxReward{} : left[static_cast<std::size_t>(picked)];
    // The reward is copied out first, then erased from the shared table so that no other envelope
    // draws the same entry.
    if (picked >= 0) left.erase(left.begin() + picked);
    // Type doubles as the index into spReward; a type without a sprite leaves the icon as it was.
    if (engine::Image* icon = imgIcon.get())
        if (reward.Type >= 0 && static_cast<std::size_t>(reward.Type) < spReward.size())
            icon->setSprite(spReward[static_cast<std::size_t>(reward.Type)]);
    // Money is shown as a sum at the present income, while reward.Num stays in minutes; the panel
    // works out the income again when it pays.
    const float shownNum = reward.Type == 0 ? reward.Num * IncomePerMinute() : reward.Num;
    if (engine::Text* num = txtNum.get()) num->setText(GF::GFUtil::Instance().FormatCurrency(shownNum, 2));
}
