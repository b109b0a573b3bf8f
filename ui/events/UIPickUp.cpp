/*
 * Shows a found item with its gain and pays that gain when the popup has closed. Both buttons only
 * lead to ClosePopup; the payment sits in OnPopupClosed, where isDoubled, set after a successful
 * ad, picks the amount.
 */
#include "ui/events/UIPickUp.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sdk/Union.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "ui/events/EventPopupKit.h"
#include "ui/main/MoneyEffect.h"

void UIPickUp::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("imgIcon", imgIcon);
    v.field("txtGet", txtGet);
    v.field("btnGet", btnGet);
    v.field("btnAds", btnAds);
}

void UIPickUp::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIPopup::Init(param);
    if (!param.empty())
        if (const GF::FindEventData* record = param[0].tryGet<GF::FindEventData>()) data = *record;
    EventPopupKit::SetIcon(imgIcon.get(), data.ItemData.IconName);
    if (engine::Text* t = txtGet.get()) t->setText("+" + GF::GFUtil::Instance().FormatCurrency(data.Gain, 2));
    if (engine::Button* b = btnGet.get()) {
        // Scaled to zero first, so the button stays out of sight until Delay2ShowButton brings it
        // in.
        b->gameObject().transform().setLocalScale({0.f, 0.f, 0.f});
        Delay2ShowButton(*b, 0.f);
    }
}

void UIPickUp::OnEnter()
{
    UIPopup::OnEnter();
    if (engine::Button* b = btnGet.get()) b->onClick().addListener(*this, [this] { OnGetClick(); });
    if (engine::Button* b = btnAds.get()) {
        b->onClick().addListener(*this, [this] { OnAdsClick(); });
        engine::GameObject& button = b->gameObject();
        if (button.childCount() > 0) button.child(0)->setActive(true);
        if (engine::Text* label = button.getComponentInChildren<engine::Text>(true)) {
            // The "X5" is fixed text and has to be changed together with kOfferFactor.
            label->setText(EventPopupKit::Text("90514") + "X5");
            label->gameObject().transform().setLocalPosition({-15.f, 0.f, 0.f});
        }
    }
}

void UIPickUp::OnGetClick() { ClosePopup(); }

void UIPickUp::OnAdsClick()
{
    if (!handleAble()) return;
    const engine::Ref<UIPickUp> self(*this);
    GF::Union::Instance().ShowRewardVideoAd(AdsType::pickevent, [self](bool success) {
        UIPickUp* popup = self.get();
        // An unsuccessful ad leaves the popup open, so the plain reward can still be taken.
        if (!success || !popup) return;
        // Set before closing, because OnPopupClosed reads it to choose the payment.
        popup->isDoubled = true;
        popup->ClosePopup();
    });
}

void UIPickUp::OnPopupClosed()
{
    MoneyEffect::Burst("money");
    // A gain of 200 pays 200 through the plain button and 200 * 5 = 1000 after the ad.
    if (GameManager* gm = GameManager::Instance.get()) gm->AddMoney(isDoubled ? data.Gain * kOfferFactor : data.Gain);
}
