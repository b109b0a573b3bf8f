#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "stations/Station.h"

#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class GameObject;
}  // namespace engine

// A practice motorbike: the student walks up, rides three clips seated on the bike while the
// instructor runs beside it and back, gets off with its pay and either a skill gain or, now
// and then, an injury that sends it to the infirmary.
class Moto_Moto : public Station {
public:
    std::vector<engine::Ref<engine::ClipPlayer>> _anim;
    engine::Ref<engine::GameObject> objBody;
    engine::Ref<Student> m_student;

    // Chance in percent that a ride injures its rider.
    static constexpr int InjuryPercent = 5;
    static constexpr float Ride1 = 4.933f;
    static constexpr float Ride2 = 3.533f;
    static constexpr float Ride3 = 2.767f;
    static constexpr float GetOff = 1.5f;

    void Use(Student& s) override;
    void Drive(Student& s);
    void PlayAnim(const std::string& clip);
    void LevelUpBefroe();
    void LevelUp();

protected:
    void start() override;

private:
    engine::Routine Wait2Drive(engine::Ref<Student> student);
    void FindBody();
    void Seat(Student& s);
    void EndRide(Student& s);
    // Off the bike, back among the students beside it, on its feet.
    void Dismount(Student& s);
    void InstructorRun(float dx, float yaw, bool thenWork);
};
