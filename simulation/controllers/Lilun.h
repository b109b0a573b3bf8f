#pragma once

#include "engine/core/Ref.h"
#include "simulation/controllers/FacilityController.h"

#include <vector>

class Lilun_Chair;
class Lilun_Platform;

// Map 3's theory classroom: no queue. A student takes the first free seat of a built row while
// a teacher is hired; otherwise a student just enrolled walks out to choose again, and one that
// came on its own chooses again where it stands. Every new student comes here first.
class Lilun : public FacilityController {
public:
    static inline engine::Ref<Lilun> Instance;

    engine::Ref<Lilun_Platform> m_Platform;
    std::vector<engine::Ref<Lilun_Chair>> m_Chairs;

    // Arrival at the classroom, or straight from the enrolment desk.
    void DoTheory(Student& s);
    void Do(Student& s) override { DoTheory(s); }
    // After each lesson: the teacher idles once no seat of any row is taken.
    void Check();

    // The classroom listens to nothing: its rows call it directly.
    std::vector<std::string> ListNotificationInterests() override { return {}; }

protected:
    void start() override;

    State GoingState() const override { return State::Go2Lilun; }
    State QueueState() const override { return State::DoLilun; }
    bool IsWaiting(const Student&) const override { return false; }
    float QueueYaw(const Student&) const override { return 0.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override { return {}; }
    std::vector<Station*> Stations() const override;

private:
    GF::Staff* Teacher() const;
};
