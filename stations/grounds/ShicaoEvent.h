#pragma once

#include "stations/grounds/CarType.h"
#include "stations/grounds/ClipEffect.h"

// On a practical-ground car model: the soil of the excavator car (dragged, then dropped) or
// the load of the dump-truck car, by the machine the car imitates.
class ShicaoEvent : public ClipEffect {
public:
    CarType m_CarType = CarType::YLJ;

    void ShowEft(int id);
    void onAnimationEvent(const engine::AnimationEvent& event) override;
    void fields(engine::FieldVisitor& v) override;
};
