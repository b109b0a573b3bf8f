/*
 * Offers money for a watched video, a limited number of times a day. OnEnter fills in the amount
 * and the count left, and OnAdsClick starts the video. Its success closes the popup, with Pay as
 * the action handed to the close, and then lowers the count. The count is kept in prefs beside the
 * day it belongs to, and LoadDailyCount renews it when that day is not today.
 */
#include "ui/offers/UIAds.h"

#include "data/DataManager.h"
#include "data/StoredValue.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/client/MyClient.h"
#include "framework/sdk/Union.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Map.h"
#include "ui/kit/FreeMarker.h"
#include "ui/main/MoneyEffect.h"
#include "ui/main/UIToast.h"

#include <cmath>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// Takes a pointer to the wanted member, so one lookup serves each parameter; a missing row counts
// as 0.
float Parameter(float GF::AdsParameter::*field)
{
    const GF::AdsParameter* row = GF::DataManager::Instance().GetAdsParameter(UIAds::kAdsParameterRow);
    return row ? row->*field : 0.f;
}

// The take button's second child.
constexpr std::size_t kFreeMarkerIndex = 1;

std::string Today() { return engine::Platform::current().clock().now().formatMDY(); }

}  // namespace

void UIAds::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("btnClose", btnClose);
    v.field("txtValue", txtValue);
    v.field("btnAds", btnAds);
    v.field("tlight", tlight);
    v.field("txtCount", txtCount);
    v.field("AdCount", AdCount);
}

float UIAds::Grant()
{
    GF::Map* map = GF::Map::Instance.get();
    const float gain = map ? static_cast<float>(map->GetTotalGain(1)) : 0.f;
    // With a Parameter2 of 600 and a total gain of 50 the grant is 30000; without a map it is 0.
    return Parameter(&GF::AdsParameter::Parameter2) * gain;
}

void UIAds::OnEnter()
{
    UIPopup::OnEnter();
    if (tlight) {
        // One full turn takes 4 s, and each loop starts from the angle the last one reached. The
        // real clock keeps the speed the same when the game's time scale changes.
        m_glow = engine::TransformTweens::localRotateBy(*tlight, {0.f, 0.f, 360.f}, 4.f)
                     .setEase(engine::Ease::Linear)
                     .setLoops(-1, engine::LoopType::Incremental)
                     .setClock(engine::TweenTime::Real);
    }
    if (txtValue) txtValue->setText("X" + GF::GFUtil::Instance().FormatCurrency(Grant(), 2));
    if (btnAds) btnAds->onClick().addListener(*this, [this] { OnAdsClick(); });
    if (btnClose) btnClose->onClick().addListener(*this, [this] { OnCloseClick(); });
    // This comes before the count text, which reads AdCount.
    LoadDailyCount();
    if (txtCount) {
        txtCount->setText(MyClient::Localized("270005") + std::to_string(AdCount));
    }
    if (btnAds) FreeMarker::Show(*btnAds, kFreeMarkerIndex);
}

void UIAds::OnExit()
{
    UIPopup::OnExit();
    // The glow loops without end, so it has to be killed here.
    m_glow.kill();
}

void UIAds::LoadDailyCount()
{
    const std::string today = Today();
    if (prefs().getString("AdsDay") == today) {
        // If today's count cannot be read, the default is used instead.
        AdCount = GF::StoredValue::ReadCount(prefs(), "AdsCount").value_or(kDefaultCount);
        return;
    }
    // The parameter is a float and its fraction is cut off: 5.9 gives 5 takes.
    AdCount = static_cast<int>(std::trunc(Parameter(&GF::AdsParameter::Parameter1)));
    prefs().setString("AdsDay", today);
    prefs().setInt("AdsCount", AdCount);
}

void UIAds::OnAdsClick()
{
    // A tap during the closing motion must not take a second grant.
    if (!handleAble()) return;
    if (AdCount <= 0) {
        if (UIToast* toast = UIToast::Instance.get()) toast->ShowToast("93033");
        return;
    }
    // The video ends later, when the popup may be gone; then nothing is counted or paid.
    const engine::Ref<UIAds> self(*this);
    GF::Union::Instance().ShowRewardVideoAd(AdsType::getmoney, [self](bool success) {
        UIAds* popup = self.get();
        if (!success || !popup) return;
        // Only the take that closes the popup counts and pays.
        if (!popup->Close(&UIAds::Pay)) return;
        popup->AdCount -= 1;
        prefs().setInt("AdsCount", popup->AdCount);
    });
}

void UIAds::OnCloseClick() { Close({}); }

bool UIAds::Close(std::function<void()> action)
{
    // A refused close drops the action and returns false, which tells OnAdsClick not to count the
    // take.
    if (!handleAble()) return false;
    m_closing = true;
    return ClosePopup(std::move(action));
}

void UIAds::Pay()
{
    MoneyEffect::Burst("money");
    // Grant is worked out anew here, so the payment follows the map's gain at this moment.
    if (GameManager* manager = GameManager::Instance.get()) manager->AddMoney(Grant());
}
