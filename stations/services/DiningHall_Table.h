#pragma once

#include "stations/SeatMap.h"
#include "stations/Station.h"

class Student;

// A canteen table: a seat is reserved before the student pays, and the student eats there
// afterwards. It has no busy flag; a full table simply reserves nothing.
class DiningHall_Table : public Station {
public:
    SeatMap _dicStudent;

    // Reserves the first free seat for s; this table, or null when every seat is taken.
    DiningHall_Table* FindTable(Student& s);
    bool HoldsSeatOf(const Student& s) const { return _dicStudent.SeatOf(s).has_value(); }
    // Sets s eating; when this table holds its seat, s walks there with its food.
    void Use(Student& s) override;
    void Eat(Student& s);
    void StudentLeave(const Student& s);

    float GetTime() const;
    float GetRepletion() const;

    // Where a student walks with its food before it sits down, from the table's position.
    static constexpr engine::Vector3 Approach{3.5f, 0.35f, 0.f};

protected:
    void start() override;
};
