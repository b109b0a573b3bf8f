#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "simulation/MapPoint.h"
#include "simulation/controllers/CarState.h"
#include "simulation/controllers/RoadType.h"
#include "stations/cars/BreakableCar.h"

#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class GameObject;
}  // namespace engine
class Student;
class SubjectTwo_Road;

// A closed-course practice car. It takes one student, drives from its parking spot out to the
// start of the road the course gives it, plays the fixed course there clip by clip (telling the
// road's coach what it does), drives back, pays, raises the student's closed-course skill and
// reports. Two cars on one road keep apart by their stage: a car waits before a stage that
// another car holds.
class SubjectTwo_Car : public BreakableCar {
public:
    // The course at clip speed 1, in game seconds: segments 1 to 4, then the final segment.
    static constexpr float SegmentTimes[4] = {4.4f, 13.833f, 4.967f, 12.767f};
    static constexpr float FinalTime[3] = {38.4f, 38.4f, 37.2f};
    static constexpr float StartTime = 1.5f;
    static constexpr float StopTime = 0.33f;

    CarState curState = CarState::Parking;
    RoadType roadType = RoadType::A;
    MapPoint::Points path;
    std::vector<engine::Ref<engine::ClipPlayer>> _anim;
    float animSpeed = 1.f;
    engine::Ref<Student> _curStudent;
    engine::Ref<engine::GameObject> objEffect;
    engine::Vector3 startPos;

    CarKind Kind() const override { return CarKind::ClosedCourse; }

    void Use(Student& student) override;
    // The student has reached the car: the drive begins.
    void Drive(Student& student);
    // Plays the clip on every animation component of the car that still exists.
    void PlayAnim(const std::string& clip);
    void LevelUp() override;

    // Units per second of the drives to and from the road at the car's level.
    float DriveSpeed() const;
    // The road behaviour of the current drive; null when the course has none.
    SubjectTwo_Road* CurrentRoad() const;

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::Routine Wait2Drive(engine::Ref<Student> student);
    engine::Routine Wait2Complete(engine::Ref<Student> student);
    engine::Routine DriveAlong(std::vector<engine::Vector3> wayPoints);
    void SendRoad(int exercise);
    void StartSmoke();
    void Park();
};
