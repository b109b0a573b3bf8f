#pragma once


namespace engine {

class Behaviour;

// Placeholder until this part of the engine lands.
class PhysicsWorld {
public:
    // Moves bodies, then raises trigger and contact events.
    void step(float /*dt*/) {}
};

}  // namespace engine
