#pragma once

#include "data/NormalEventData.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "framework/bus/ComponentEx.h"
#include "ui/kit/SideBarSlide.h"

#include <string>

namespace engine {
class Button;
}

// A side-bar button of one normal-event offer: it rolls for its offer every configured
// interval while the day's limit is not reached, comes out when a roll wins, opens the reward
// offer on a tap and goes back once the offer is answered.
class NormalEventItem : public GF::MVC::ComponentEx {
public:
    // Set in the template with only EventId; the record of that id at start.
    GF::NormalEventData data;
    engine::Ref<engine::Button> btn;
    bool isShow = false;

    void Show();
    void ShowEvent();
    void Click();

    // The wait between two rolls: the record's interval (300 s when it has none).
    float RollSeconds() const;
    bool Stopped() const { return _stopped; }
    const engine::Tween& roll() const { return _roll; }
    const SideBarSlide& slide() const { return _slide; }

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void ScheduleRoll();
    std::string ShowKey() const;

    SideBarSlide _slide;
    engine::Tween _roll;
    engine::Tween _delayedShow;
    bool _stopped = false;
    bool _asked = false;
};
