/*
 * Describes the roller ground to MachineGround through overrides, keeping only the machine list
 * and the shared Instance itself.
 */
#pragma once

#include "simulation/controllers/MachineGround.h"

class Yaluji_Yaluji;

// The road-roller ground: one student a machine, first built free machine first.
class S3YLJ : public MachineGround {
public:
    static inline engine::Ref<S3YLJ> Instance;

    std::vector<engine::Ref<Yaluji_Yaluji>> _yalujis;

protected:
    void start() override;
    void onDestroy() override;

    State GoingState() const override { return State::Go2YLJ; }
    State QueueState() const override { return State::YLJ_QueueUp; }
    // Students in this queue face 90 degrees of yaw, whichever student or map it is.
    float QueueYaw(const Student&) const override { return 90.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
};
