#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIPopup.h"

#include <string>

namespace engine {
class Button;
class RectTransform;
class Text;
template <class T>
class OperationTable;
}  // namespace engine

// Offline earnings: what the school made while the player was away (at least 5 minutes, at most
// 10 hours), taken once or doubled by an offer.
class UIOffline : public UIPopup {
public:
    engine::Ref<engine::RectTransform> transBg;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::Button> btnAds;
    engine::Ref<engine::Text> txtTips;
    // The sum to pay, fixed on entry.
    float money = 0.f;

    // The sum for `seconds` away at `gainPerMinute` income, two hours being worth
    // `minutesForTwoHours` minutes of income. Floating point: a rich school away 10 h does not wrap.
    static double OfflineMoney(int seconds, int gainPerMinute, float minutesForTwoHours);
    // "340003" speaks of the first two hours; the popup pays ten, so the hour count becomes 10.
    static std::string TenHourNote(const std::string& note);

    void OnEnter() override;
    void OnGetClick();
    void OnAdsClick();

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UIOffline>& ops);

protected:
    engine::GameObject* PopupBody() const override;
    void OnPopupClosed() override;

private:
    bool m_answered = false;
};
