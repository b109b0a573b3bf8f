/*
 * Sets up ComputerHall for the theory test, with the queue heading left to the .cpp because it
 * depends on the loaded scene. Students can enter through DoSubjectOne, which passes straight to
 * Dispatch.
 */
#pragma once

#include "engine/core/Ref.h"
#include "simulation/controllers/ComputerHall.h"

#include <vector>

class SubjectOne_Computer;
class SubjectOne_Platform;

// The theory-test hall of maps 1 and 2.
class SubjectOne : public ComputerHall {
public:
    static inline engine::Ref<SubjectOne> Instance;

    // Null when the hall has no platform; Teacher then returns null too.
    engine::Ref<SubjectOne_Platform> _platform;
    std::vector<engine::Ref<SubjectOne_Computer>> _computers;

    bool DoSubjectOne(Student& s) { return Dispatch(s); }

protected:
    void start() override;

    State GoingState() const override { return State::Go2SubjectOne; }
    State QueueState() const override { return State::SubjectOne_QueueUp; }
    State CompleteState() const override { return State::SubjectOneComplete; }
    float QueueYaw(const Student& s) const override;
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
    GF::Staff* Teacher() const override;
};
