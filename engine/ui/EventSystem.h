#pragma once


namespace engine {

class Behaviour;

// Placeholder until this part of the engine lands.
class EventSystem {
public:
    void dispatch() {}
};

}  // namespace engine
