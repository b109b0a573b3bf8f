/*
 * Declares the ground that gives MachineGround its excavators, states, queue heading and
 * completion message, with no dispatch logic of its own.
 */
#pragma once

#include "simulation/controllers/MachineGround.h"

class Wajueji_Wajueji;

// The excavator ground: one student a machine, first built free machine first.
class S3WJJ : public MachineGround {
public:
    static inline engine::Ref<S3WJJ> Instance;

    // Collected in start before the base class starts; Stations reads it on each call.
    std::vector<engine::Ref<Wajueji_Wajueji>> _wajueji;

protected:
    void start() override;
    void onDestroy() override;

    State GoingState() const override { return State::Go2WJJ; }
    State QueueState() const override { return State::WJJ_QueueUp; }
    float QueueYaw(const Student&) const override { return 180.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
};
