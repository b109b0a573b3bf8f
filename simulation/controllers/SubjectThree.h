#pragma once

#include "engine/core/Ref.h"
#include "simulation/controllers/FacilityController.h"

#include <vector>

class SubjectThree_Car;

// The road test: a student gets the first built, free, whole car whose coach is hired, else a
// queue place.
class SubjectThree : public FacilityController {
public:
    static inline engine::Ref<SubjectThree> Instance;

    std::vector<engine::Ref<SubjectThree_Car>> cars;

    bool DoSubjectThree(Student& s) { return Dispatch(s); }
    // The first broken car that a mechanic should walk to; null when there is none.
    SubjectThree_Car* GetBreakCar() const;

protected:
    void start() override;

    State GoingState() const override { return State::Go2SubjectThree; }
    State QueueState() const override { return State::SubjectThree_QueueUp; }
    float QueueYaw(const Student&) const override { return 90.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
    bool IsEligible(Station& station, const Student& s) const override;
};
