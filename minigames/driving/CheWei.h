#pragma once

#include "engine/core/Behaviour.h"

// A parking spot. Unless it is directional, its "Back" target counts as "Forward" too, so
// the car may stand in it either way round.
class CheWei : public engine::Behaviour {
public:
    bool IsDir = false;

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
};
