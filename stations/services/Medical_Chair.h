#pragma once

#include "stations/SeatMap.h"
#include "stations/Station.h"

class Student;

// A row of waiting chairs in the infirmary: one patient per seat until a doctor and a bed are
// free. The row is busy exactly while every seat is taken.
class Medical_Chair : public Station {
public:
    SeatMap _dicStudent;
    int m_studentCount = 0;

    // Takes the first free seat and sends s there; the infirmary calls it only on a row with one.
    void Use(Student& s) override;
    void Rest(Student& s);
    // Frees the seat holding s; a row that holds no seat of s is left as it is.
    void StudentLeave(const Student& s);
    bool HoldsSeatOf(const Student& s) const { return _dicStudent.SeatOf(s).has_value(); }
    // Whether a seat is free, counting seats whose patient is gone as free.
    bool HasFreeSeat() const { return _dicStudent.Occupied() < _dicStudent.Size(); }

    static constexpr engine::Vector3 Approach{0.f, 0.35f, -2.5f};

protected:
    void start() override;

private:
    void Recount();
};
