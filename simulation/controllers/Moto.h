#pragma once

#include "engine/core/Ref.h"
#include "simulation/controllers/FacilityController.h"

#include <vector>

class Moto_Moto;

// The motorbike course: no list and no queue; an arrival takes the first built, free bike with
// its instructor, or goes off to do something else.
class Moto : public FacilityController {
public:
    static inline engine::Ref<Moto> Instance;

    std::vector<engine::Ref<Moto_Moto>> moto;

    void Do(Student& s) override { DoMoto(s); }
    void DoMoto(Student& s);

    // Bikes report nothing: the rider's own state change carries it on.
    std::vector<std::string> ListNotificationInterests() override { return {}; }

protected:
    void start() override;

    State GoingState() const override { return State::Go2Moto; }
    State QueueState() const override { return State::DoMoto; }
    bool IsWaiting(const Student&) const override { return false; }
    float QueueYaw(const Student&) const override { return 0.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint&) const override
    {
        return nullptr;
    }
    std::vector<std::string> CompletionNames() const override { return {}; }
    std::vector<Station*> Stations() const override;
    bool IsEligible(Station& station, const Student& s) const override;
};
