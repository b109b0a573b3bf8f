#pragma once


namespace engine {

class Behaviour;

// Placeholder until this part of the engine lands.
class RoutineScheduler {
public:
    void resumeFixedStep() {}
    void resumeFrame() {}
    void resumeEndOfFrame() {}
    // Drops the routines a behaviour owns (its object was deactivated or destroyed).
    void cancelOwnedBy(Behaviour&) {}
};

}  // namespace engine
