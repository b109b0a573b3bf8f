/*
 * Runs the mail-box panel from the draw to the payout. OnEnter gives every envelope the same copy
 * of the reward table, so a reward one of them draws is gone for the others. A tapped envelope
 * reports to OnClick, which stores its reward in Get and schedules the buttons; open-all adds the
 * remaining rewards. Both routes close through OnConfigClick, and only OnPopupClosed pays, from
 * what Get holds by then. The three flags only ever go from false to true here, which keeps each
 * step from happening twice.
 */
#include "ui/events/UIAdsBox.h"

#include "data/DataManager.h"
#include "data/StoredValue.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/sdk/Union.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Map.h"
#include "stations/events/AdsBoxItem.h"
#include "ui/events/EventPopupKit.h"
#include "ui/events/UIAdsBoxItem.h"
#include "ui/main/MoneyEffect.h"

namespace {

// Unopened envelopes turn over after 1 s and their rewards wait 1 s more before growing, so the
// buttons arrive just as those rewards appear.
constexpr float kButtonsAfter = 2.f;
constexpr float kCollectAfterAll = 0.5f;

}  // namespace

void UIAdsBox::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("items", items);
    v.field("buttons", buttons);
    v.field("btnConfig", btnConfig);
    v.field("btnAds", btnAds);
}

void UIAdsBox::OnEnter()
{
    UIPopup::OnEnter();
    // Read again for every opening: the draw is this panel's own copy.
    adsBox = std::make_shared<GF::AdsBox>(GF::DataManager::Instance().GetAdsBox());
    for (const engine::Ref<UIAdsBoxItem>& ref : items) {
        UIAdsBoxItem* item = ref.get();
        if (!item) continue;
        item->adBox = adsBox;
        // The callback holds a Ref and not a bare this, so a call after the panel has gone does
        // nothing.
        item->OnClickCallback = [self = engine::Ref<UIAdsBox>(*this)](GF::AdsBoxReward reward) {
            if (UIAdsBox* box = self.get()) box->OnClick(reward);
        };
    }
    if (engine::Button* b = btnAds.get()) {
        b->onClick().addListener(*this, [this] { OnAdsClick(); });
        if (b->gameObject().childCount() > 1) b->gameObject().child(1)->setActive(true);
    }
    if (engine::Button* b = btnConfig.get()) b->onClick().addListener(*this, [this] { OnConfigClick(); });
}

void UIAdsBox::OnExit()
{
    UIPopup::OnExit();
    // Delays still pending must not show buttons, collect or turn envelopes over once the panel
    // has been left.
    m_showButtons.kill();
    m_collect.kill();
    for (const engine::Ref<UIAdsBoxItem>& ref : items)
        if (UIAdsBoxItem* item = ref.get()) item->StopPending();
}

void UIAdsBox::OnClick(GF::AdsBoxReward reward)
{
    // Only the first envelope counts; a second report would put another reward into Get.
    if (m_opened) return;
    m_opened = true;
    // The tapped envelope is told too, which locks it, but its isOpen is already set and so it
    // schedules no turn-over.
    for (const engine::Ref<UIAdsBoxItem>& ref : items)
        if (UIAdsBoxItem* item = ref.get()) item->HasClick();
    const engine::Ref<UIAdsBox> self(*this);
    m_showButtons = GF::GFUtil::Instance().Delay2Do(kButtonsAfter, [self] {
        if (UIAdsBox* box = self.get()) box->ShowButtons();
    });
    Get.push_back(reward);
}

void UIAdsBox::ShowButtons()
{
    if (engine::GameObject* group = buttons.get()) group->setActive(true);
    if (engine::Button* b = btnAds.get())
        engine::TransformTweens::scaleTo(b->gameObject(), 1.f, kMotionSeconds);  // the default ease
    if (engine::Button* b = btnConfig.get()) {
        // Starts at zero size so that it is unseen until Delay2ShowButton brings it in, after the
        // offer button.
        b->gameObject().transform().setLocalScale({0.f, 0.f, 0.f});
        Delay2ShowButton(*b, 0.5f);
    }
}

void UIAdsBox::OnAdsClick()
{
    // Once collect has begun, or every envelope is already in, the offer adds nothing.
    if (m_collecting || m_allOpened || !m_opened) return;
    const engine::Ref<UIAdsBox> self(*this);
    // The answer may come after the panel has gone, hence the Ref. An unsuccessful offer changes
    // nothing, and the player can still collect the one envelope.
    GF::Union::Instance().ShowRewardVideoAd(AdsType::luckmail, [self](bool success) {
        UIAdsBox* box = self.get();
        if (success && box) box->OpenAll();
    });
}

void UIAdsBox::OpenAll()
{
    // Checked again because collect may have begun between the tap on the offer and its answer.
    if (m_collecting || m_allOpened) return;
    m_allOpened = true;
    // The offer's screen took the focus; the panel has it back only while it is still the front.
    if (UIManager* ui = UIManager::Instance.get(); ui && ui->CurrentUI.get() == this) _handleAble = true;
    showButtonTween.kill();
    for (const engine::Ref<UIAdsBoxItem>& ref : items) {
        UIAdsBoxItem* item = ref.get();
        // An envelope the player opened is already in Get and must not be added twice.
        if (!item || item->isOpen) continue;
        // Must run before reward is read, since the draw happens inside. If the envelope has
        // already turned over, the call does nothing and the reward on show is the one paid.
        item->ShowReward(false);
        item->isOpen = true;
        if (item->tlgBg) item->tlgBg->setIsOn(true);
        Get.push_back(item->reward);
    }
    const engine::Ref<UIAdsBox> self(*this);
    m_collect = GF::GFUtil::Instance().Delay2Do(kCollectAfterAll, [self] {
        if (UIAdsBox* box = self.get()) box->OnConfigClick();
    });
}

void UIAdsBox::OnConfigClick()
{
    if (m_collecting || !m_opened) return;
    // A refused close leaves m_collecting false, so a later tap can try again.
    if (!ClosePopup()) return;
    m_collecting = true;
    // A tap on collect within the half second after open-all makes the scheduled collect needless.
    m_collect.kill();
}

void UIAdsBox::OnPopupClosed()
{
    GameManager* gm = GameManager::Instance.get();
    engine::Prefs& prefs = engine::Platform::current().prefs();
    GF::Map* map = GF::Map::Instance.get();
    const float income = map ? static_cast<float>(map->GetTotalGain(1)) : 0.f;
    // With a single reward the key notification goes out with no delay; with two or more it waits
    // one second.
    const float keyDelay = Get.size() < 2 ? 0.f : 1.f;
    for (const GF::AdsBoxReward& reward : Get) {
        // A money reward's Num is in minutes of income: 30 at an income of 100 a minute pays 3000.
        // Without a map the income is 0, and so is the pay.
        if (reward.Type == 0) {
            MoneyEffect::Burst("money");
            if (gm) gm->AddMoney(reward.Num * income);
        } else if (reward.Type == 1) {
            MoneyEffect::Burst("diamond");
            if (gm) gm->AddDiamond(reward.Num, 1.f);
        } else if (reward.Type == 2) {
            // With no readable count the player is taken to have 10, so a reward of 2 stores 12.
            // The cast drops any fraction.
            const int hearts = GF::StoredValue::ReadCount(prefs, "MGHP").value_or(10);
            prefs.setInt("MGHP", hearts + static_cast<int>(reward.Num));
            GF::GFUtil::Instance().Delay2Do(keyDelay, [] {
                GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::GetMiniGameKey, false);
            });
        }
    }
    // Emptied so that these rewards cannot be paid by another closing.
    Get.clear();
    if (AdsBoxItem* box = AdsBoxItem::Instance.get()) box->Replay();
}
