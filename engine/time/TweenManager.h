#pragma once


namespace engine {

class Behaviour;

// Placeholder until this part of the engine lands.
class TweenManager {
public:
    // One pass in creation order; each tween advances on its own clock.
    void update(float /*gameDt*/, float /*realDt*/) {}
    void updateFixedStep(float /*dt*/) {}
};

}  // namespace engine
