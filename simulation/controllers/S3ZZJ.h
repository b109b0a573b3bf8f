/*
 * Specialises MachineGround for loaders by naming their list, student states, queue points and
 * completion message.
 */
#pragma once

#include "simulation/controllers/MachineGround.h"

class Zhangzaiji_Zhuangzaiji;

// The loader ground: one student a machine, first built free machine first.
class S3ZZJ : public MachineGround {
public:
    // Set in start and cleared in onDestroy unless another ground holds it by then, so callers can
    // find it null.
    static inline engine::Ref<S3ZZJ> Instance;

    std::vector<engine::Ref<Zhangzaiji_Zhuangzaiji>> _Zhuangzaijis;

protected:
    void start() override;
    void onDestroy() override;

    State GoingState() const override { return State::Go2ZZJ; }
    State QueueState() const override { return State::ZZJ_QueueUp; }
    float QueueYaw(const Student&) const override { return 0.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
};
