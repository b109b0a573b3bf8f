#pragma once

#include "data/AdsParameter.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/time/Tween.h"
#include "framework/bus/ComponentEx.h"
#include "ui/kit/SideBarSlide.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

// The side-bar speed-up offer: it comes out by chance a few times a day (or when a shortfall
// asks for it), opens its popup, and while a speed-up runs shows the real seconds left with the
// game time scale at 2. A speed-up running when the map is left resumes when it comes back.
class SpeedUpItem : public GF::MVC::ComponentEx {
public:
    static inline engine::Ref<SpeedUpItem> Instance;
    // Won rolls in a row while the tutorial gate is closed before the chain waits like a loss.
    static constexpr int kMaxChainedRolls = 32;
    static constexpr float kRollSeconds = 300.f;
    static constexpr float kSpeedUpScale = 2.f;

    engine::Ref<engine::Text> txtCD;
    // 0: the offer picture, 1: the picture while a speed-up runs.
    std::vector<engine::AssetRef<engine::Sprite>> sp;
    bool isClick = false;
    engine::Tween tweener;
    GF::AdsParameter data;
    int cd = 0;
    bool isShow = false;

    void Show();
    void ShowEvent();
    void Click();
    void ClickByGuide();
    void SpeedUp(bool needAdd);
    void Over();

    // Speed-ups started from the popup today.
    static int UsesToday();
    static std::string TodayKey();

    const SideBarSlide& slide() const { return _slide; }
    const engine::Tween& roll() const { return _roll; }

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    enum class Draw { Stopped, Lost, Won };
    Draw RollOnce();
    void ScheduleRoll();
    void SetPicture(std::size_t index);
    void ShowCountdown();
    bool GateOpen() const;

    SideBarSlide _slide;
    engine::Tween _roll;
    engine::Tween _delayedShow;
    bool _miniGame = false;
    bool _running = false;
};
