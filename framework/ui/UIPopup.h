#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenTypes.h"
#include "framework/ui/UIBase.h"

#include <functional>

namespace engine {
class GameObject;
}

// A panel whose body pops in when it opens and back out when it closes, on real time unless
// the panel says otherwise. Pop: scale 0 to 1 out-back, and 1 to 0 in-back. Slide: a relative
// move by SlideBy() linear, and the same move reversed to close. Each popup only names its body
// (and its motion when it is not a pop); what closes it calls ClosePopup.
class UIPopup : public UIBase {
public:
    enum class Motion { Pop, Slide };
    static constexpr float kMotionSeconds = 0.25f;

    void OnEnter() override;
    void OnExit() override;

    // The close of a close, take or collect button. Acts only while the panel has the focus and
    // clears it at once (a second tap during the closing motion returns false and does nothing).
    // When the motion ends: OnPopupClosed(), the panel closes, then whenGone runs.
    bool ClosePopup(std::function<void()> whenGone = {});
    // The same close without the motion (a panel that hands over to another at once).
    bool CloseAtOnce(std::function<void()> whenGone = {});

    // The running opening or closing motion (inactive when none).
    const engine::Tween& motionTween() const { return _motion; }

protected:
    // The object that pops or slides; null opens and closes without a motion.
    virtual engine::GameObject* PopupBody() const = 0;
    virtual Motion PopupMotion() const { return Motion::Pop; }
    // The opening move of a slide, in local units.
    virtual engine::Vector3 SlideBy() const { return {}; }
    // Real time by default: a popup keeps its pace during a speed-up and at time scale 0.
    virtual engine::TweenTime PopupClock() const { return engine::TweenTime::Real; }
    // Runs when the closing motion has ended, before the panel closes: where a reward is paid.
    virtual void OnPopupClosed() {}
    // Runs when the opening motion has ended.
    virtual void OnPopupOpened() {}

private:
    void Finish(std::function<void()> whenGone);

    engine::Tween _motion;
    // Where a slide started, so a close during the opening goes back there.
    engine::Vector3 _closedPosition{};
};
