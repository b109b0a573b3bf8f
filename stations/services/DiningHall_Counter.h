#pragma once

#include "stations/SeatMap.h"
#include "stations/Station.h"

class Student;

// The canteen's pay counter: one payer per place in the food line. It is busy exactly while
// every place is taken, and free again as soon as any payer finishes.
class DiningHall_Counter : public Station {
public:
    SeatMap _dicStudent;
    int m_studentCount = 0;

    // Takes the first free place; the controller calls it only while the counter is not busy.
    void Use(Student& s) override;
    void DoAnim(Student& s);

    float GetTime() const;
    float GetGain() const;

protected:
    void start() override;

private:
    void Leave(const Student* s);
};
