#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIPopup.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The heart offer over the hub or the lose panel: a few offers a day, each granting the
// hearts of offer row 15.
class UIBuyHp : public UIPopup {
public:
    static constexpr int kDailyOffers = 5;

    engine::Ref<engine::GameObject> transBg;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnAds;
    engine::Ref<engine::Text> txtTimes;
    engine::Ref<engine::Text> txtHp;
    // Offers left today.
    int AdTimes = kDailyOffers;

    void OnEnter() override;
    void OnExit() override;

    // With offers left, takes one and closes, sending "MSG_BuyHp"; otherwise a toast.
    void OnAdsClick();
    void OnCloseClick();

    void fields(engine::FieldVisitor& v) override;

protected:
    void onDestroy() override;
    engine::GameObject* PopupBody() const override { return transBg.get(); }

private:
    void WireButtons();
    void UnwireButtons();

    std::vector<std::pair<engine::Ref<engine::Button>, std::uint64_t>> m_wired;
};
