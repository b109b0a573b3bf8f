#pragma once

#include "stations/SeatMap.h"
#include "stations/Station.h"

class Student;

// A waiting bench of the enrolment office: one admitted student per seat until a desk is free.
// It keeps no busy flag; the office asks each built bench in turn.
class Registration_Chair : public Station {
public:
    SeatMap _dicStudent;

    // Reserves the first free seat and sends s there; false when every seat is taken.
    bool FindChair(Student& s);
    // Frees the seat holding s, if any.
    void StudentLeave(const Student& s);
    // Arrival at the bench: sit down and ask the office for a desk.
    void Rest(Student& s);

    // Where a student walks before it sits down, from the bench's position.
    static engine::Vector3 ApproachOffset(int sceneIndex);

protected:
    void start() override;
};
