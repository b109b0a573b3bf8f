#pragma once

#include "engine/time/TweenDriver.h"
#include "engine/time/TweenState.h"

#include <memory>

namespace engine {

// A single tween: eases its progress and hands it to a driver. Without a driver it only
// keeps time (a delayed call).
class PropertyTween final : public TweenState {
public:
    // The ease games expect when none is set.
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    PropertyTween(Object* target, std::unique_ptr<TweenDriver> driver, float duration);

protected:
    void begin() override;
    double distance() const override;
    void render(double time, long pass, long increments) override;

private:
    std::unique_ptr<TweenDriver> m_driver;
};

}  // namespace engine
