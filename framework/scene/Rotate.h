#pragma once

#include "engine/core/Behaviour.h"

// An endless clockwise spin about z on real time, so it keeps turning while the game is
// paused or sped up.
class Rotate : public engine::Behaviour {
public:
    // Seconds per full turn.
    int speed = 4;

    void fields(engine::FieldVisitor& visitor) override;

protected:
    void start() override;
    void onDestroy() override;
};
