#pragma once

#include "engine/time/Routine.h"
#include "stations/Station.h"

class Student;

// The enrolment desk: one student at a time, served by the hired receptionist. The tutorial's
// student is enrolled in a fixed 2 s.
class Registration_OfficeTable : public Station {
public:
    static constexpr float GuideTime = 2.f;
    // The bonus on the enrolment gain once the second daily sign-in reward has been taken.
    static constexpr float DailyBonus = 0.1f;

    void Use(Student& s) override;
    // Arrival at the desk.
    void DoAnim(Student& s);

    float GetTime(const Student& s) const;
    float GetGain() const;

private:
    void Wait2RegistrComplete(Student& s);
};
