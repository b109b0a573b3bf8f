#pragma once

#include "data/AdsParameter.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "framework/bus/ComponentEx.h"
#include "ui/kit/SideBarSlide.h"

// The side-bar scratch-card button: rolls by the lottery parameters, comes out when a roll
// wins, opens the scratch-card panel with the income per minute on a tap and then goes back
// and rolls again.
class GGLItem : public GF::MVC::ComponentEx {
public:
    static inline engine::Ref<GGLItem> Instance;

    GF::AdsParameter data;
    bool isShow = false;

    void Show();
    void ShowGGL();
    void Click();

    const engine::Tween& roll() const { return _roll; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void ScheduleRoll();

    SideBarSlide _slide;
    engine::Tween _roll;
    engine::Tween _delayedShow;
    bool _used = false;
};
