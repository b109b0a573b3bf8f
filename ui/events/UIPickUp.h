#pragma once

#include "data/FindEventData.h"
#include "engine/core/Ref.h"
#include "framework/ui/UIPopup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The reward for a found item: half a minute's income, or five times that through the offer.
class UIPickUp : public UIPopup {
public:
    static constexpr float kOfferFactor = 5.f;

    engine::Ref<engine::GameObject> transBg;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtGet;
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::Button> btnAds;
    GF::FindEventData data;
    bool isDoubled = false;

    // [FindEventData]
    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnGetClick();
    void OnAdsClick();

    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return transBg.get(); }
    void OnPopupClosed() override;
};
