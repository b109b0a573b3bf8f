#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Tween.h"

#include <functional>

namespace engine {
class GameObject;
}

// The coming and going of a side-bar button in its holder (the button's parent in the main
// screen's side column). Showing switches the holder on, puts it last among its siblings and
// slides the button by its distance; hiding slides it back and switches the holder off. Both
// take 0.25 s, linear, on real time, so a speed-up does not hurry them. A show or hide while
// the other still slides first finishes that one, so the button never drifts.
class SideBarSlide {
public:
    static constexpr float kOfferDistance = -202.5f;  // offer buttons come in from the right edge
    static constexpr float kEventDistance = 280.f;    // event buttons from the left edge
    static constexpr float kSeconds = 0.25f;

    SideBarSlide() = default;
    SideBarSlide(engine::GameObject& button, float distance) { Bind(button, distance); }
    ~SideBarSlide();
    SideBarSlide(const SideBarSlide&) = delete;
    SideBarSlide& operator=(const SideBarSlide&) = delete;

    void Bind(engine::GameObject& button, float distance);

    void Show(std::function<void()> whenIn = {});
    void Hide(std::function<void()> whenOut = {});
    // Puts the button out at once, no motion and the holder untouched (a resumed offer).
    void PlaceOut();
    void SetHolderActive(bool active);

    engine::GameObject* button() const { return _button.get(); }
    engine::GameObject* holder() const;
    // The running slide (inactive when none).
    const engine::Tween& slide() const { return _slide; }

private:
    void Move(float by, std::function<void()> whenDone);

    engine::Ref<engine::GameObject> _button;
    float _distance = 0.f;
    engine::Tween _slide;
};
