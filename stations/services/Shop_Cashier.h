#pragma once

#include "stations/Station.h"

class Student;

// The shop's till, worked by its hired cashier: one payer at a time.
class Shop_Cashier : public Station {
public:
    void Use(Student& s) override;
    void DoAnim(Student& s);

    float GetTime() const;
    float GetGain() const;

    // Where a payer walks before it is put at the till, from the till's position.
    static constexpr engine::Vector3 Approach{0.f, 0.35f, 5.f};

private:
    // The till gave up a payer that went away: the pay queue moves on as after a payment.
    void GiveBack();
};
