#pragma once

#include "engine/core/Math.h"
#include "stations/SeatMap.h"
#include "stations/Station.h"

namespace GF {
class Staff;
}
class Student;

// A row of classroom seats: each seat holds one student through a theory lesson taught by the
// lectern's teacher. The row keeps no busy flag; the classroom asks each built row in turn.
class Lilun_Chair : public Station {
public:
    static constexpr int TimeProperty = 8;
    static constexpr int GainProperty = 5;
    static constexpr int TimeBuff = 49;
    static constexpr int GainBuff = 50;

    SeatMap _dicStudent;

    // Reserves the first free seat and sends s there; false when every seat is taken.
    bool FindChair(Student& s);
    // Frees the seat holding s, if any.
    void StudentLeave(const Student& s);
    // Arrival at the row: sit down and start the lesson.
    void Rest(Student& s);

    // Where a student stands before it sits down and after it stands up, from the row.
    static constexpr engine::Vector3 Aisle{0.f, 0.35f, -2.5f};

protected:
    void start() override;

private:
    void Wait4Over(Student& s);
    void EndLesson(Student& s, GF::Staff* teacher);
    // A student that went away before its lesson ended gives its seat back.
    void GiveBack(const engine::Ref<Student>& s);
    // The classroom's check after a lesson: the teacher idles once the room is empty.
    void TellRoom() const;
    GF::Staff* Teacher() const;
};
