#pragma once

#include "engine/core/Math.h"
#include "simulation/student/State.h"
#include "simulation/student/StudentData.h"
#include "stations/Station.h"

class Emoji;
class Student;

// A computer of a test hall: one student at a time sits a practice test for a buffed time,
// gains skill in the hall's subject, books the gain and leaves by the hall's exit. The halls
// differ only in their figures.
class ExamComputer : public Station {
public:
    static constexpr int TimeProperty = 8;
    static constexpr int GainProperty = 5;

    struct Figures {
        State doing;
        State done;
        engine::Vector3 approach;  // from the computer's position
        int timeBuff;
        int gainBuff;
        int skillProperty;
        int skillBuff;
        float StudentData::*skill;
        void (Emoji::*bar)(float, float, float);
        const char* report;
    };
    // This computer's figures on map `sceneIndex`.
    virtual Figures FiguresOn(int sceneIndex) const = 0;

    void Use(Student& s) override;
    // Arrival at the computer.
    void DoAnim(Student& s);

    // Building-buffed service time, gain and skill gain on the current map.
    float GetTime() const;
    float GetGain() const;
    float GetSpeed() const;

private:
    Figures Current() const;
    void Wait2Complete(Student& s);
    void Complete(Student& s);
};
