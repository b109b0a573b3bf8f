#pragma once

#include "stations/Station.h"

class Student;

// A sickbed: the patient lies there for the cure, which ends its illness. How the bed stands
// decides where the patient gets in and how it lies.
class Medical_Bed : public Station {
public:
    void Use(Student& s) override;
    void DoAnim(Student& s);

    float GetTime() const;
    float GetGain() const;

    // A bed turned a quarter about the vertical axis is got into from its side.
    bool IsTurned() const;
    engine::Vector3 Approach() const;
    engine::Vector3 Facing() const;

    static constexpr engine::Vector3 TurnedApproach{0.f, 0.35f, 6.f};
    static constexpr engine::Vector3 StraightApproach{-6.f, 0.35f, 0.f};
};
