#pragma once

#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"

namespace GF {
class Equipment;
}
class Cocah4Two;

// A closed-course road: the equipment that carries the road's coach, whose buffs make the cars
// on this road run their course faster, pay more and teach more. The three roads differ only
// in the number they give their coach.
class SubjectTwo_Road : public GF::MVC::ComponentEx {
public:
    engine::Ref<Cocah4Two> m_Cocah;
    engine::Ref<GF::Equipment> data;

    // The clip speed, the pay and the skill of a drive, raised by the coach's buffs 6, 12 and 2.
    float GetTime(float t) const;
    float GetGain(float g) const;
    float GetSpeed(float s) const;
    // Takes the equipment's staff member as the road's coach and gives him the road's number.
    void InitData();

    // 1, 2 or 3 for road A, B or C.
    virtual int RoadIndex() const = 0;

protected:
    void start() override;

private:
    float Buffed(int id, float value) const;
};
