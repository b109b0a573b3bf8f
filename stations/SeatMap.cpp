/*
 * Keeps seats in a fixed order, where an empty Ref marks a free one and students are matched by
 * address. Take does not look for a seat s already holds, so call it once per stay.
 */
#include "stations/SeatMap.h"

#include "simulation/student/Student.h"

std::optional<std::size_t> SeatMap::Take(Student& s)
{
    for (std::size_t i = 0; i < m_seats.size(); ++i) {
        if (m_seats[i].second) continue;
        m_seats[i].second = &s;
        return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> SeatMap::SeatOf(const Student& s) const
{
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        if (m_seats[i].second.get() == &s) return i;
    return std::nullopt;
}

void SeatMap::Leave(const Student& s)
{
    if (auto i = SeatOf(s)) m_seats[*i].second = nullptr;
}

std::size_t SeatMap::Occupied() const
{
    std::size_t n = 0;
    for (const Seat& seat : m_seats)
        if (seat.second) ++n;
    return n;
}
