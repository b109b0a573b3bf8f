#pragma once

#include "engine/core/Ref.h"
#include "simulation/controllers/FacilityController.h"

#include <vector>

class Toilet_Man;
class Toilet_Washing;
class Toilet_Woman;

// The toilet block: men's and women's places with a queue each, then a free basin (or
// straight out when every basin is busy). A waiting student moves on only when somebody
// arrives, a place finishes, or something is built.
class Toilet : public FacilityController {
public:
    static inline engine::Ref<Toilet> Instance;

    std::vector<engine::Ref<Toilet_Man>> _man;
    std::vector<engine::Ref<Toilet_Woman>> _woman;
    std::vector<engine::Ref<Toilet_Washing>> _washing;
    // The women's queue slots; the men's are the building's.
    Slots WomanQueueUpData;

    bool DoToilet(Student& s) { return Dispatch(s); }
    void ReCheck(Student&) override {}
    // The first built free basin takes s; with none s leaves without washing.
    void Go2Wash(Student& s);

    // The facility array's queue places split in two: the men's from the front, the women's
    // from the back. With an odd count the middle place is the men's only.
    static void SplitQueue(const std::vector<engine::Ref<engine::GameObject>>& points, Slots& men, Slots& women);

    void HandleNotification(GF::MVC::INotification& notification) override;

protected:
    void start() override;

    State GoingState() const override { return State::Go2Toilet; }
    State QueueState() const override { return State::Toilet_QueueUp; }
    float QueueYaw(const Student& s) const override;
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
    std::vector<Station*> StationsFor(const Student& s) const override;
    Slots& SlotsFor(const Student& s) override;

private:
    static bool IsMan(const Student& s);
};
