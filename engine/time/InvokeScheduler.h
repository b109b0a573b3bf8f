#pragma once


namespace engine {

class Behaviour;

// Placeholder until this part of the engine lands.
class InvokeScheduler {
public:
    void update(double /*gameTime*/) {}
    void cancelOwnedBy(Behaviour&) {}
};

}  // namespace engine
