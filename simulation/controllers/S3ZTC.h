/*
 * Holds the list of dump trucks and the fixed answers, such as states and queue heading, that
 * MachineGround asks for.
 */
#pragma once

#include "simulation/controllers/MachineGround.h"

// A forward declaration is enough for the list here; the .cpp includes the full type before
// converting trucks to Station pointers.
class Zhangtuche_ZhangtuChe;

// The dump-truck ground: one student a machine, first built free machine first.
class S3ZTC : public MachineGround {
public:
    static inline engine::Ref<S3ZTC> Instance;

    std::vector<engine::Ref<Zhangtuche_ZhangtuChe>> _ZhangtuChes;

protected:
    void start() override;
    void onDestroy() override;

    State GoingState() const override { return State::Go2ZTC; }
    State QueueState() const override { return State::ZTC_QueueUp; }
    float QueueYaw(const Student&) const override { return 0.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
};
