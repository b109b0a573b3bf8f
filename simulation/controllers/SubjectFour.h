/*
 * Binds the shared ComputerHall behaviour to the safety test: its own states, message, computers
 * and teacher's platform. DoSubjectFour is only another name for Dispatch.
 */
#pragma once

#include "engine/core/Ref.h"
#include "simulation/controllers/ComputerHall.h"

#include <vector>

class SubjectFour_Computer;
class SubjectFour_Platform;

// The safety-test hall of map 1.
class SubjectFour : public ComputerHall {
public:
    static inline engine::Ref<SubjectFour> Instance;

    engine::Ref<SubjectFour_Platform> _platform;
    std::vector<engine::Ref<SubjectFour_Computer>> _computers;

    bool DoSubjectFour(Student& s) { return Dispatch(s); }

protected:
    void start() override;

    State GoingState() const override { return State::Go2SubjectFour; }
    State QueueState() const override { return State::SubjectFour_QueueUp; }
    // The student state that marks the test as done; the message that announces it comes from
    // CompletionNames.
    State CompleteState() const override { return State::SubjectFourComplete; }
    float QueueYaw(const Student& s) const override;
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
    GF::Staff* Teacher() const override;
};
