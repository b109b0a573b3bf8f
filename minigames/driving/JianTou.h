#pragma once

#include "engine/core/Behaviour.h"

// The arrow over a parking spot, bobbing up and down for as long as the level stands.
class JianTou : public engine::Behaviour {
public:
    float distance = -0.02f;
    float durTime = 2.f;

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
};
