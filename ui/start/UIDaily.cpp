/*
 * Runs the daily sign-in from stored flags to payout. OnEnter loads one flag per day, picks the
 * first unclaimed day and copies its reward record. Either button locks the popup through
 * m_answered and ends in Claim, directly or after a successful ad; Claim stores the day and closes
 * the popup. The reward itself is paid in OnPopupClosed, from the copied record, so any doubling
 * has to happen before closing.
 */
#include "ui/start/UIDaily.h"

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/client/MyDebug.h"
#include "framework/sdk/Union.h"
#include "simulation/GameManager.h"
#include "stations/events/Lion.h"
#include "ui/main/MoneyEffect.h"
#include "ui/start/DailyItem.h"

#include <algorithm>
#include <string>

namespace {

// Days are counted from 0 here: 1 is the second day, and doubling starts with the third.
constexpr int kLionDay = 1;
constexpr int kFirstDoubleDay = 2;

std::string DayKey(int day) { return "Daily" + std::to_string(day); }

// The lion statues of the map come out with the second day's claim, on game time.
void ShowLions()
{
    engine::Engine::current().scene().forEachObject([](engine::GameObject& object) {
        if (object.getComponent<Lion>())
            engine::TransformTweens::scaleTo(object, 1.f, 0.25f).setEase(engine::Ease::OutBack);
    });
}

}  // namespace

void UIDaily::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("dailyItem", dailyItem);
    v.field("btnGet", btnGet);
    v.field("btnDouble", btnDouble);
}

void UIDaily::operations(engine::OperationTable<UIDaily>& ops)
{
    ops.add("OnGetClick", &UIDaily::OnGetClick);
    ops.add("OnAdsClick", &UIDaily::OnAdsClick);
}

engine::GameObject* UIDaily::PopupBody() const { return transBg ? &transBg->gameObject() : nullptr; }

void UIDaily::OnEnter()
{
    UIPopup::OnEnter();
    engine::Prefs& prefs = engine::Platform::current().prefs();
    // Refilled on each entry, so flags from an earlier opening do not linger.
    isGet.assign(kDays, 0);
    for (int i = 0; i < kDays; ++i) isGet[static_cast<std::size_t>(i)] = prefs.getInt(DayKey(i), 0);
    GetDayCount = static_cast<int>(std::count(isGet.begin(), isGet.end(), 1));
    // Flags 1,1,0,0,0,0,0 give day 2 and a GetDayCount of 2.
    const auto open = std::find(isGet.begin(), isGet.end(), 0);
    if (open == isGet.end()) {
        // All seven claimed while "DailyOver" was lost: nothing to offer, and no eighth day.
        prefs.setInt("DailyOver", 1);
        MyDebug::Log("sign-in opened with every day claimed");
        // Makes both click handlers return early, as no day or reward has been chosen on this
        // path.
        m_answered = true;
        CloseAtOnce();
        return;
    }
    day = static_cast<int>(open - isGet.begin());
    GF::DataManager& data = GF::DataManager::Instance();
    dailyData = data.GetDailyData(day);
    // Bounded by the list as well as by kDays, so a shorter list of cells is filled as far as it
    // goes.
    for (int i = 0; i < kDays && i < static_cast<int>(dailyItem.size()); ++i)
        if (DailyItem* item = dailyItem[static_cast<std::size_t>(i)].get())
            item->InitData(GF::DailyData(data.GetDailyData(i), isGet[static_cast<std::size_t>(i)]), i, i == day);
    if (btnGet) {
        // From day 2 on there is a doubling offer, so the plain button starts at scale zero and is
        // handed to Delay2ShowButton. Days 0 and 1 have no offer and show it at full size at once.
        if (day >= kFirstDoubleDay) {
            btnGet->gameObject().transform().setLocalScale({0.f, 0.f, 0.f});
            Delay2ShowButton(*btnGet, 0.f);
        } else {
            btnGet->gameObject().setActive(true);
            btnGet->gameObject().transform().setLocalScale({1.f, 1.f, 1.f});
        }
    }
    if (btnDouble) {
        if (day < kFirstDoubleDay) btnDouble->gameObject().setActive(false);
        // Index 1 is the second child, hence the count check first.
        if (btnDouble->gameObject().childCount() > 1) btnDouble->gameObject().child(1)->setActive(true);
    }
}

void UIDaily::OnGetClick()
{
    if (m_answered || !handleAble()) return;
    m_answered = true;
    Claim();
}

void UIDaily::OnAdsClick()
{
    // Guarded before the offer: a second tap neither doubles again nor claims twice.
    if (m_answered || !handleAble()) return;
    m_answered = true;
    // The ad answers through a callback, so the popup is looked up again through this Ref and the
    // answer is dropped if it is gone.
    const engine::Ref<UIDaily> self(*this);
    GF::Union::Instance().ShowRewardVideoAd(AdsType::dailyreward, [self](bool success) {
        UIDaily* popup = self.get();
        if (!popup) return;
        if (!success) {
            // Without a completed ad nothing is claimed, and both buttons work again.
            popup->m_answered = false;
            return;
        }
        // Changes the copy that OnPopupClosed pays from: a reward of 100 becomes 200.
        popup->dailyData.RewardNumber *= 2.f;
        popup->Claim();
    });
}

// Does not check for a repeated claim itself; both callers set m_answered first.
void UIDaily::Claim()
{
    engine::Prefs& prefs = engine::Platform::current().prefs();
    prefs.setInt(DayKey(day), 1);
    ++GetDayCount;
    // With six days already claimed, the count goes from 6 to 7, exceeds 6 and marks the whole
    // calendar as finished.
    if (GetDayCount > kDays - 1) prefs.setInt("DailyOver", 1);
    // The day is already stored at this point; a refused close only skips the lions.
    if (!ClosePopup()) return;
    if (day == kLionDay) ShowLions();
}

// Pays type 1 as diamonds and type 0 as money; any other type pays nothing.
void UIDaily::OnPopupClosed()
{
    GameManager* gm = GameManager::Instance.get();
    if (dailyData.RewardType == 1) {
        MoneyEffect::Burst("diamond");
        if (gm) gm->AddDiamond(dailyData.RewardNumber, 1.f);
    } else if (dailyData.RewardType == 0) {
        MoneyEffect::Burst("money");
        if (gm) gm->AddMoney(dailyData.RewardNumber);
    }
}
