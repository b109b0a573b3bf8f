/*
 * Offers hearts for a rewarded video, a limited number of times a day, and keeps the remaining
 * count in the prefs. OnEnter loads or renews the count and wires the buttons, and OnExit saves it
 * and unwires them. The panel adds no hearts itself: a granted video sends the BuyHp message, on
 * which the hub adds the hearts and stores them.
 */
#include "minigames/hub/UIBuyHp.h"

#include "data/DataManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/sdk/Union.h"
#include "ui/main/UIToast.h"

#include <fmt/format.h>

#include <string>

namespace {

constexpr int kAdsHearts = 15;

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

}  // namespace

void UIBuyHp::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("btnClose", btnClose);
    v.field("btnAds", btnAds);
    v.field("txtTimes", txtTimes);
    v.field("txtHp", txtHp);
}

void UIBuyHp::OnEnter()
{
    UIPopup::OnEnter();
    engine::Prefs& store = prefs();
    const int today = engine::Platform::current().clock().now().day;
    // The count belongs to the stored day. On the same day it is read back, and on a different day
    // it starts again at kDailyOffers with the new day stored.
    if (today == store.getInt("GetHpAds", 0)) {
        AdTimes = store.getInt("GetHpTimes", kDailyOffers);
    } else {
        AdTimes = kDailyOffers;
        store.setInt("GetHpAds", today);
    }
    if (txtTimes) {
        txtTimes->setText(MyClient::Localized("270005") + std::to_string(AdTimes));
        const engine::Vector3 at = txtTimes->transform().localPosition();
        txtTimes->transform().setLocalPosition({0.f, at.y, at.z});
    }
    const GF::AdsParameter* row = GF::DataManager::Instance().GetAdsParameter(kAdsHearts);
    // fmt writes a whole float without padding, where std::to_string would give "5.000000". A
    // missing row shows as +0.
    if (txtHp) txtHp->setText("+" + fmt::format("{}", row ? row->Parameter2 : 0.f));
    if (btnAds && btnAds->gameObject().childCount() > 1) btnAds->gameObject().child(1)->setActive(true);
    WireButtons();
}

void UIBuyHp::OnExit()
{
    UIPopup::OnExit();
    prefs().setInt("GetHpTimes", AdTimes);
    UnwireButtons();
}

void UIBuyHp::onDestroy()
{
    UnwireButtons();
    UIPopup::onDestroy();
}

void UIBuyHp::OnAdsClick()
{
    // A take button: once, and only while the panel has the focus.
    if (!handleAble()) return;
    if (AdTimes <= 0) {
        if (UIToast* toast = UIToast::Instance.get()) toast->ShowToast("93033");
        return;
    }
    // The video may end after the panel is gone, so the callback holds a Ref and checks it instead
    // of using this.
    const engine::Ref<UIBuyHp> self(*this);
    GF::Union::Instance().ShowRewardVideoAd(AdsType::minigameheart, [self](bool success) {
        UIBuyHp* panel = self.get();
        // An offer is spent only when the video was granted and the popup agreed to close.
        if (!success || !panel || !panel->ClosePopup()) return;
        --panel->AdTimes;
        // Saved here as well as in OnExit, so the reduced count stands whether OnExit ran inside
        // ClosePopup or comes later.
        prefs().setInt("GetHpTimes", panel->AdTimes);
        panel->SendNotification(GF::MVC::MSG::BuyHp);
    });
}

void UIBuyHp::OnCloseClick() { ClosePopup(); }

void UIBuyHp::WireButtons()
{
    // Old listeners go first, so entering again cannot make one tap run a handler twice.
    UnwireButtons();
    if (btnAds) m_wired.emplace_back(btnAds, btnAds->onClick().addListener(*this, [this] { OnAdsClick(); }));
    if (btnClose) m_wired.emplace_back(btnClose, btnClose->onClick().addListener(*this, [this] { OnCloseClick(); }));
}

void UIBuyHp::UnwireButtons()
{
    // A button destroyed in the meantime is skipped, and its entry is still dropped.
    for (auto& [button, id] : m_wired)
        if (button) button->onClick().removeListener(id);
    m_wired.clear();
}
