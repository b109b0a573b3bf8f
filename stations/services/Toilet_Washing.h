#pragma once

#include "stations/Station.h"

namespace engine {
class GameObject;
}
class Student;

// A wash basin after a toilet visit: a fixed short wash with the water running, then the
// visit ends.
class Toilet_Washing : public Station {
public:
    void Use(Student& s) override;
    void DoAnim(Student& s);
    void LevelUp();

    float GetGain() const;
    static constexpr float WashTime = 2.f;

    // Child 1 of the current model: the running water, shown only during a wash.
    engine::GameObject* Water() const;

protected:
    void start() override;

private:
    void ShowWater(bool show) const;
};
