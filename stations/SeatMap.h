#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <utility>
#include <vector>

class Student;

// The seats of a seat station in the order of its StudentPos entries: each seat's offset from
// the station and the student holding it. A seat whose student was destroyed is free.
class SeatMap {
public:
    using Seat = std::pair<engine::Vector3, engine::Ref<Student>>;

    void Add(engine::Vector3 offset) { m_seats.emplace_back(offset, nullptr); }

    // Reserves the first free seat for s; its index, or none when every seat is taken.
    std::optional<std::size_t> Take(Student& s);
    // The first seat holding s.
    std::optional<std::size_t> SeatOf(const Student& s) const;
    // Frees the first seat holding s.
    void Leave(const Student& s);

    std::size_t Occupied() const;
    std::size_t Size() const { return m_seats.size(); }
    const Seat& operator[](std::size_t i) const { return m_seats.at(i); }

private:
    std::vector<Seat> m_seats;
};
