#pragma once


namespace engine {

class Behaviour;

// Placeholder until this part of the engine lands.
class Input {
public:
    void beginFrame() {}
    void afterFixedStep() {}
    void endFrame() {}
};

}  // namespace engine
