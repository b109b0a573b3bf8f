#pragma once

#include "data/NormalEventData.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "framework/sdk/AdsType.h"
#include "framework/ui/UIPopup.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The reward-offer popup: one bonus offered, taken or declined; the opener learns which.
// Money, diamond and student offers are paid and counted per day here once the popup is gone;
// the god of wealth's offer ("3") is paid by its opener from the answer.
class UIGetMoney : public UIPopup {
public:
    engine::Ref<engine::GameObject> transBg;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgReward;
    engine::Ref<engine::Text> txtInfo;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtValue;
    // Take; its third child is the free marker.
    engine::Ref<engine::Button> btnAds;

    GF::NormalEventData data;
    bool isReward = false;
    AdsType rewardType{};

    // Opens the popup on this offer. While one is open the request is refused: the open popup
    // keeps its offer and answer, and this opener hears false at once (so it never waits for
    // an answer that cannot come). Returns the popup on this offer, or null when refused.
    static UIGetMoney* Open(const GF::NormalEventData& offer, std::function<void(bool)> answer);

    // Called from the opener's OpenUI callback, before the popup is shown. A second call on a
    // popup already filled is refused the same way: its callback hears false at once.
    void InitData(GF::NormalEventData data, std::function<void(bool)> callback);

    void OnAdsClick();
    void OnCloseClick();
    // The tutorial's free take.
    void SetFree();
    void Free();

    void OnEnter() override;
    void OnExit() override;
    void fields(engine::FieldVisitor& v) override;

    // "NormalEvent" + today's date + id: offers of that id taken today.
    static std::string TakenTodayKey(const std::string& eventId);

protected:
    engine::GameObject* PopupBody() const override { return transBg.get(); }

private:
    void Close();
    static void Pay(const GF::NormalEventData& offer);
    void ThrowTexts();

    std::function<void(bool)> _callback;
    bool _filled = false;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::UiEvent<>::ListenerId>> _wired;
};
