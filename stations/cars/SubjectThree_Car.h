#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "stations/cars/BreakableCar.h"

#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class GameObject;
}  // namespace engine
namespace GF {
class Staff;
}

// A road-course car: its coach climbs in, then the student; the car waits for the gate, drives
// out to it, waits while the gate counts down, drives the tour, comes back through the exit
// arms to its parking spot, pays, raises the student's road skill and lets the coach walk back.
class SubjectThree_Car : public BreakableCar {
public:
    std::vector<engine::Ref<engine::ClipPlayer>> _anim;
    float animSpeed = 1.f;
    std::vector<engine::Vector3> path;
    engine::Ref<engine::GameObject> objEffect;
    engine::Vector3 startPos;

    static constexpr float WalkSpeed = 10.f;
    static constexpr float StartWait = 1.5f;
    static constexpr float ExitWait = 0.5f;
    static constexpr float ParkWait = 0.33f;
    static constexpr float StudentScale = 0.01f;

    CarKind Kind() const override { return CarKind::RoadCourse; }

    void Use(Student& s) override;
    void Drive(Student& s);
    void PlayAnim(const std::string& clip);
    void LevelUp() override;

    // Units per second of the drives out to the gate and back to the parking spot.
    float DriveSpeed() const;

protected:
    void start() override;
    // The repair bubble keeps facing the camera.
    void fixedUpdate() override;

private:
    engine::Routine Wait2Drive(engine::Ref<Student> student);
    void CoachIn(GF::Staff& coach);
    // The coach walks back to his post; the car is free once he is there.
    void CoachBack();
    void Free();
    void AddSmoke();
    engine::Tween DriveTo(const std::vector<engine::Vector3>& points, engine::PathType type, float speed);

    engine::Ref<GF::Staff> m_coach;
    // From the start clip to the parking spot: a new level model gets its smoke again.
    bool m_engineOn = false;
};
