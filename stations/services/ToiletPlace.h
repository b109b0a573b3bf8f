#pragma once

#include "engine/core/Ref.h"
#include "stations/Station.h"

class Student;

// A toilet place (stall or urinal): one student at a time for the plain service time; the
// toilet then sends the student on to a basin. A stall upgraded to its third level while
// somebody sits on it seats that student on the new toilet at once.
class ToiletPlace : public Station {
public:
    engine::Ref<Student> m_student;

    void Use(Student& s) override;
    void DoAnim(Student& s);
    void LevelUp();

    virtual bool IsUrinal() const { return false; }
    // The service clip at the current level.
    std::string ServiceClip() const;
    // Where a student walks before it is put on the place, per map, from its position.
    engine::Vector3 Approach(int sceneIndex) const;
    // Service time in whole seconds.
    int GetTime() const;
    float GetGain() const;

    static constexpr int SeatedToiletLevel = 3;

protected:
    void start() override;
};
