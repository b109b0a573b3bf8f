#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// A pedestrian or moving obstacle walking between its start and `endPos` (local), waiting at
// each end. A hit costs the car a life.
class MoveObj : public engine::Behaviour {
public:
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float startWaitTime = 0.f;
    float endWaitTime = 0.f;
    float speed = 1.f;
    // Below 0 walks, else runs.
    int wolkOrRun = -1;
    bool isMove = false;
    bool isBackToStart = false;
    bool isStartToEnd = true;

    void onCollisionEnter(engine::Collider& other) override;

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    // In the physics step, so the arrival test sees every step the body moves.
    void fixedUpdate() override;

private:
    void Play(const char* clip);
    void Arrive(float wait);
    void SetVelocity(engine::Vector3 v);
};
