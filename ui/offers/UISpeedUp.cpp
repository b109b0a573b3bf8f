/*
 * Shows the speed-up offer and passes the player's choice to SpeedUpItem. Init fills the numbers,
 * OnEnter wires the buttons, and both the granted ad and the close button end in OnClickCloseBtn,
 * where isReward tells a take from a decline. The item acts from the close callback, after the
 * popup is gone, while _callback is called as soon as the close is accepted.
 */
#include "ui/offers/UISpeedUp.h"

#include "data/DataManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/sdk/Union.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Map.h"
#include "ui/kit/FreeMarker.h"
#include "ui/offers/SpeedUpItem.h"

#include <fmt/format.h>

namespace {

constexpr std::size_t kFreeMarkerIndex = 2;

}  // namespace

void UISpeedUp::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIPopup::Init(param);
    float left = 0.f;
    if (!param.empty()) {
        // The count may arrive as a float or an int; with neither, 0 is shown.
        if (const float* f = param[0].tryGet<float>()) left = *f;
        else if (const int* i = param[0].tryGet<int>()) left = static_cast<float>(*i);
    }
    if (leftCount) leftCount->setText(std::to_string(static_cast<int>(left)));
    // If the row is missing, AdsData keeps the values it had.
    if (const GF::AdsParameter* row = GF::DataManager::Instance().GetAdsParameter(10)) AdsData = *row;
    if (durationTime) durationTime->setText(fmt::format("{}s", AdsData.Parameter4));
    GF::Map* map = GF::Map::Instance.get();
    const int income = map ? map->GetTotalGain(1) : 0;
    // Five times the income per minute: 200 shows as 1000. Without a map it is zero.
    if (txtMoney) txtMoney->setText("X" + GF::GFUtil::Instance().FormatCurrency(5.f * static_cast<float>(income), 2));
    engine::Prefs& prefs = engine::Platform::current().prefs();
    if (prefs.getInt("GuideSpeedUp", 0) == 1) {
        if (adBtn) FreeMarker::Show(*adBtn, kFreeMarkerIndex);
        // The flag is used up here, so the next Init skips this branch unless it is set to 1
        // again.
        prefs.setInt("GuideSpeedUp", 0);
    }
}

void UISpeedUp::OnEnter()
{
    UIPopup::OnEnter();
    // Clears earlier listeners first, so a repeated entry doesn't run a tap's handler twice.
    for (auto& [button, id] : _wired)
        if (button) button->onClick().removeListener(id);
    _wired.clear();
    if (adBtn) _wired.emplace_back(adBtn, adBtn->onClick().addListener(*this, [this] { OnClickAdBtn(); }));
    if (btnClose) _wired.emplace_back(btnClose, btnClose->onClick().addListener(*this, [this] { OnClickCloseBtn(); }));
    if (adBtn) FreeMarker::Show(*adBtn, kFreeMarkerIndex);
}

void UISpeedUp::OnExit()
{
    UIPopup::OnExit();
    for (auto& [button, id] : _wired)
        if (button) button->onClick().removeListener(id);
    _wired.clear();
}

void UISpeedUp::OnClickAdBtn()
{
    if (!handleAble()) return;
    GF::Union::Instance().ShowRewardVideoAd(AdsType::speedup, [this](bool granted) {
        if (!granted) return;
        // Set before the close, which would otherwise count as a decline.
        isReward = true;
        OnClickCloseBtn();
    });
}

void UISpeedUp::OnClickCloseBtn()
{
    const bool taken = isReward;
    // Exactly one of SpeedUp and Over is called if the item still exists by then. A refused close
    // reaches neither, and leaves _callback for the next try.
    if (!ClosePopup([taken] {
            SpeedUpItem* item = SpeedUpItem::Instance.get();
            if (!item) return;
            if (taken)
                item->SpeedUp(true);
            else
                item->Over();
        }))
        return;
    if (auto callback = std::exchange(_callback, nullptr)) callback();
}

void UISpeedUp::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("leftCount", leftCount);
    v.field("durationTime", durationTime);
    v.field("txtMoney", txtMoney);
    v.field("adBtn", adBtn);
    v.field("btnClose", btnClose);
}
