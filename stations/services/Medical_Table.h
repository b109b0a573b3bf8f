#pragma once

#include "stations/Station.h"

class Student;

// A doctor's desk: one patient at a time with the hired doctor, then the patient goes to the
// bed the infirmary reserved for it.
class Medical_Table : public Station {
public:
    void Use(Student& s) override;
    void DoAnim(Student& s);

    float GetTime() const;
    float GetGain() const;

    static constexpr engine::Vector3 Approach{0.f, 0.35f, 7.f};
};
