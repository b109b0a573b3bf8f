#pragma once

#include "data/AdsParameter.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "framework/ui/UIPopup.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The speed-up offer's popup: uses left today, the length, and the take or decline that the
// side-bar button acts on once the popup is gone.
class UISpeedUp : public UIPopup {
public:
    engine::Ref<engine::GameObject> transBg;
    engine::Ref<engine::Text> leftCount;
    engine::Ref<engine::Text> durationTime;
    engine::Ref<engine::Text> txtMoney;
    // Take; its third child is the free marker.
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::Button> btnClose;
    bool isReward = false;
    GF::AdsParameter AdsData;
    // None when opened from the side bar.
    std::function<void()> _callback;

    // [uses left today]
    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnExit() override;
    void OnClickAdBtn();
    void OnClickCloseBtn();
    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return transBg.get(); }

private:
    std::vector<std::pair<engine::Ref<engine::Button>, engine::UiEvent<>::ListenerId>> _wired;
};
