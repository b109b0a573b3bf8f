#pragma once


namespace engine {

class Behaviour;

// Placeholder until this part of the engine lands.
class NavWorld {
public:
    void step(float /*dt*/) {}
};

}  // namespace engine
