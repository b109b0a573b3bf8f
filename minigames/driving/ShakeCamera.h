#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// The camera punch after a hit: the field of view swings out to `offset` and back, twice.
class ShakeCamera : public engine::Behaviour {
public:
    float offset = 70.f;
    float durTime = 0.1f;
    engine::Ref<engine::Camera> camera;

    void MoveCamera();

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
};
