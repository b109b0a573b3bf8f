#pragma once

#include "engine/core/Math.h"
#include "stations/Station.h"

class Student;

// A shop shelf: one browser at a time, then the shop sends it to the till.
class Shop_Sell : public Station {
public:
    // The shelf's approach point from its position, set on the scene object.
    engine::Vector3 Offset;

    void Use(Student& s) override;
    void DoSell(Student& s);

    // Browsing takes this long before buffs, whatever the shelf's level.
    static constexpr float BrowseTime = 8.f;
    float GetTime() const;

    void fields(engine::FieldVisitor& v) override;
};
