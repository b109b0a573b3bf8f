/*
 * Pays the player for time spent away. OnEnter turns MyClient::offlineTime and the map's income
 * into a sum kept in money, and shows it. Either button locks the popup through m_answered and
 * closes it, the ad button doubling the sum first. OnPopupClosed then pays whatever money holds
 * and clears the stored time.
 */
#include "ui/start/UIOffline.h"

#include "data/DataManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/client/MyClient.h"
#include "framework/sdk/Union.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Map.h"
#include "ui/main/MoneyEffect.h"

#include <cctype>
#include <cstdio>

namespace {

constexpr int kFullRateSeconds = 7200;
constexpr int kAdsParameterRow = 6;

// Pads to at least two digits: 5 becomes "05", while 123 stays whole.
std::string TwoDigits(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string Localized(const char* id)
{
    return MyClient::Localized(id);
}

}  // namespace

// With a gain of 60 and 30 minutes for two hours, one hour pays 900 and two hours pay 1800. Ten
// hours pay 1800 plus 60 * 28800 * 5 / 60 / 480 = 300, so 2100. Both formulas give the same sum at
// 7200 seconds, so there is no jump.
double UIOffline::OfflineMoney(int seconds, int gainPerMinute, float minutesForTwoHours)
{
    const double g = gainPerMinute;
    const double p = minutesForTwoHours;
    if (seconds <= kFullRateSeconds) return p * g * seconds / kFullRateSeconds;
    // Five minutes of income for every further eight hours, pro rata.
    return p * g + g * (seconds - kFullRateSeconds) * 5.0 / 60.0 / 480.0;
}

std::string UIOffline::TenHourNote(const std::string& note)
{
    // Only a "2" standing alone as a number: digits of other numbers stay as they are.
    std::string out;
    for (std::size_t i = 0; i < note.size(); ++i) {
        // "2 hours" becomes "10 hours", but "12" and "24" are left alone. The casts matter because
        // isdigit is undefined for negative char values, which bytes of non-ASCII text can be.
        const bool alone = note[i] == '2' && (i == 0 || !std::isdigit(static_cast<unsigned char>(note[i - 1])))
                           && (i + 1 == note.size() || !std::isdigit(static_cast<unsigned char>(note[i + 1])));
        out += alone ? std::string("10") : std::string(1, note[i]);
    }
    return out;
}

void UIOffline::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("txtTime", txtTime);
    v.field("txtReward", txtReward);
    v.field("btnGet", btnGet);
    v.field("btnAds", btnAds);
    v.field("txtTips", txtTips);
}

void UIOffline::operations(engine::OperationTable<UIOffline>& ops)
{
    ops.add("OnGetClick", &UIOffline::OnGetClick);
    ops.add("OnAdsClick", &UIOffline::OnAdsClick);
}

engine::GameObject* UIOffline::PopupBody() const { return transBg ? &transBg->gameObject() : nullptr; }

void UIOffline::OnEnter()
{
    UIPopup::OnEnter();
    const int t = MyClient::offlineTime;
    if (txtTips) txtTips->setText(TenHourNote(Localized("340003")));
    if (txtTime) {
        const std::string text = GF::GFUtil::Replaced(Localized("340002"), "XX", TwoDigits(t / 3600));
        // Minutes left over after the full hours: 5430 seconds are 90 minutes, less 60, so "01"
        // and "30".
        txtTime->setText(GF::GFUtil::Replaced(text, "YY", TwoDigits(t / 60 - (t / 3600) * 60)));
    }
    const GF::AdsParameter* row = GF::DataManager::Instance().GetAdsParameter(kAdsParameterRow);
    GF::Map* map = GF::Map::Instance.get();
    // Without a map the gain is 0, and so is the sum; without a table row the first two hours
    // count for nothing.
    const int gain = map ? map->GetTotalGain(1) : 0;
    money = static_cast<float>(OfflineMoney(t, gain, row ? row->Parameter1 : 0.f));
    if (txtReward) txtReward->setText("x" + GF::GFUtil::Instance().FormatCurrency(money, 2));
    if (btnGet) {
        // Starts invisible at scale zero; Delay2ShowButton takes over from there.
        btnGet->gameObject().transform().setLocalScale({0.f, 0.f, 0.f});
        Delay2ShowButton(*btnGet, 0.f);
    }
    if (btnAds && btnAds->gameObject().childCount() > 1) btnAds->gameObject().child(1)->setActive(true);
}

void UIOffline::OnGetClick()
{
    if (m_answered || !handleAble()) return;
    m_answered = true;
    ClosePopup();
}

void UIOffline::OnAdsClick()
{
    // The guard first: a second tap while the offer plays or the popup closes pays nothing more.
    if (m_answered || !handleAble()) return;
    m_answered = true;
    // Held as a Ref because the answer may come after the popup is gone; the callback then does
    // nothing.
    const engine::Ref<UIOffline> self(*this);
    GF::Union::Instance().ShowRewardVideoAd(AdsType::offlinereward, [self](bool success) {
        UIOffline* popup = self.get();
        if (!popup) return;
        if (!success) {
            // A failed ad leaves the sum as it was and lets the player choose again.
            popup->m_answered = false;
            return;
        }
        // Has to come before the close, as OnPopupClosed pays from this field.
        popup->money *= 2.f;
        popup->ClosePopup();
    });
}

void UIOffline::OnPopupClosed()
{
    MoneyEffect::Burst("money");
    if (GameManager* gm = GameManager::Instance.get()) gm->AddMoney(money);
    // Cleared once paid, so that a later opening does not count the same absence again.
    MyClient::offlineTime = 0;
}
