#pragma once

#include "engine/core/Ref.h"
#include "simulation/MapPoint.h"
#include "simulation/controllers/CarState.h"
#include "simulation/controllers/FacilityController.h"
#include "simulation/controllers/RoadType.h"

#include <vector>

class SubjectTwo_Car;
class SubjectTwo_OneRoad;
class SubjectTwo_Road;
class SubjectTwo_ThreeRoad;
class SubjectTwo_TwoRoad;

// The closed course: practice cars driven over three roads. Besides handing students to free
// cars it keeps the road rules: a starting car gets a road whose first three stages are clear
// (else one whose first stage is), and a car enters its next stage only when no car holds it.
class SubjectTwo : public FacilityController {
public:
    static inline engine::Ref<SubjectTwo> Instance;

    std::vector<engine::Ref<SubjectTwo_Car>> cars;
    engine::Ref<SubjectTwo_OneRoad> oneRoad;
    engine::Ref<SubjectTwo_TwoRoad> twoRoad;
    engine::Ref<SubjectTwo_ThreeRoad> threeRoad;

    bool DoSubjectTwo(Student& s) { return Dispatch(s); }

    // The route of the road a starting car would take, with `road` set to it; null (and `road`
    // unchanged) when every road's first stage is taken.
    const MapPoint::Points* GetPath(RoadType& road) const;
    // Whether a car in `state` may move on: no car holds the stage ahead.
    bool CanDrive(CarState state) const;
    // The first broken car a mechanic may take on: not awaited, a real breakdown, not driving.
    SubjectTwo_Car* GetBreakCar() const;
    // The behaviour of a road; null when the course has none.
    SubjectTwo_Road* Road(RoadType road) const;

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

    State GoingState() const override { return State::Go2SubjectTwo; }
    State QueueState() const override { return State::SubjectTwo_QueueUp; }
    float QueueYaw(const Student&) const override { return 180.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
    bool IsEligible(Station& station, const Student& s) const override;

private:
    bool AnyCarIn(CarState state) const;
    void ForceFirstBreak();
};
