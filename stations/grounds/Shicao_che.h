#pragma once

#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "stations/grounds/CarType.h"
#include "stations/grounds/Machine.h"

#include <array>

class S3SC;

// A car of the practical ground. It takes its student when the ground's group of four has
// formed, waits with it aboard until the whole group has boarded, and drives with the others.
class Shicao_che : public Machine {
public:
    engine::Ref<engine::GameObject> objEffect;
    std::array<engine::Ref<engine::GameObject>, 2> objTerils;
    CarType m_CarType = CarType::YLJ;
    engine::Ref<Student> _student;
    // From the car's position to where its student boards.
    engine::Vector3 Offset;

    Shicao_che();
    void fields(engine::FieldVisitor& v) override;

    void Use(Student& s) override;
    // The student has reached the car and boarded.
    void Ready(Student& s);
    // The drive, started on every car once the whole group has boarded.
    void DoWork();
    // The dust and the two tyre marks on the current body, shown.
    void LoadEft();
    void LevelUp() override;

    // A student aboard, waiting for the drive or driving.
    bool HasBoarded() const { return _student && m_boarded; }

protected:
    void start() override;
    std::vector<engine::AnimationEvent> ClipEvents() const override;

private:
    S3SC* Ground3SC() const;
    // The student left the car before the end (gone, or sent elsewhere): the car is free and
    // the ground no longer waits for it.
    void Lost();
    engine::Routine WatchBoarded(engine::Ref<Student> s);

    bool m_boarded = false;
    bool m_driving = false;
};
