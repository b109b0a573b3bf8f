#pragma once

#include "data/AdsBox.h"
#include "data/AdsBoxReward.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "framework/ui/UIPopup.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class UIAdsBoxItem;

// The lucky mail box's panel: the player opens one envelope, the others turn over, and collect
// pays the one opened, or open-all (a reward offer) pays every envelope. Either restarts the
// mail box's countdown.
class UIAdsBox : public UIPopup {
public:
    engine::Ref<engine::GameObject> transBg;
    std::vector<engine::Ref<UIAdsBoxItem>> items;
    engine::Ref<engine::GameObject> buttons;
    engine::Ref<engine::Button> btnConfig;
    engine::Ref<engine::Button> btnAds;
    std::shared_ptr<GF::AdsBox> adsBox;
    std::vector<GF::AdsBoxReward> Get;

    void OnEnter() override;
    void OnExit() override;
    void OnClick(GF::AdsBoxReward reward);
    void OnAdsClick();
    void OnConfigClick();

    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return transBg.get(); }
    // The envelopes' tweens run on game time, and so does this body.
    engine::TweenTime PopupClock() const override { return engine::TweenTime::Game; }
    void OnPopupClosed() override;

private:
    void OpenAll();
    void ShowButtons();

    bool m_opened = false;     // the player has opened an envelope
    bool m_allOpened = false;  // open-all has added every envelope
    bool m_collecting = false; // collect has begun: nothing may pay again
    engine::Tween m_showButtons;
    engine::Tween m_collect;
    std::vector<engine::Tween> m_keys;
};
