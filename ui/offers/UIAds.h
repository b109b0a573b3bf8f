#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "framework/ui/UIPopup.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The money offer behind the main screen's plus button: a multiple of the income per minute,
// granted at once, a limited number of times a day. The count left today is kept under
// "AdsCount"; "AdsDay" holds the date ("MM/dd/yyyy") it belongs to, so a new day, not only a
// new day of the month, brings the full count back.
class UIAds : public UIPopup {
public:
    static constexpr int kAdsParameterRow = 1;
    static constexpr int kDefaultCount = 5;

    engine::Ref<engine::GameObject> transBg;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtValue;
    // Its second child is the free marker.
    engine::Ref<engine::Button> btnAds;
    engine::Ref<engine::GameObject> tlight;
    engine::Ref<engine::Text> txtCount;
    // Grants left today.
    int AdCount = kDefaultCount;

    void OnEnter() override;
    void OnExit() override;

    void OnAdsClick();
    void OnCloseClick();
    // Closes the popup and, once it is gone, runs action (may be empty). Ignored without the
    // focus; false then.
    bool Close(std::function<void()> action);

    // The grant of one take at the income per minute read now.
    static float Grant();

    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return transBg.get(); }
    // The body opens on game time and closes on real time.
    engine::TweenTime PopupClock() const override
    {
        return m_closing ? engine::TweenTime::Real : engine::TweenTime::Game;
    }

private:
    void LoadDailyCount();
    static void Pay();

    engine::Tween m_glow;
    bool m_closing = false;
};
