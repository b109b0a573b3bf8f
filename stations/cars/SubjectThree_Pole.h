#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "framework/bus/ComponentEx.h"

#include <vector>

namespace engine {
class GameObject;
}
namespace GF {
class Equipment;
}

// The road-course gate: lets one car at a time out to the tour. Busy from DoWork until its
// entry arms start to close again, or 10 s after DoWork when the car never arrived.
class SubjectThree_Pole : public GF::MVC::ComponentEx {
public:
    static inline engine::Ref<SubjectThree_Pole> Instance;

    engine::Ref<engine::GameObject> objProgress;
    engine::Ref<GF::Equipment> data;
    std::vector<engine::Ref<engine::GameObject>> In;
    std::vector<engine::Ref<engine::GameObject>> Out;

    static constexpr float ReleaseTime = 10.f;
    static constexpr float ArmTime = 0.5f;
    static constexpr float ArmsOpen = 2.f;

    bool IsBusy() const;
    void DoWork();
    // Starts the entry sequence; the seconds the car waits before it sets off.
    float DoOutAnim();
    engine::Routine Back();

    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    float CountDown() const;
    engine::Routine Wait2UnWork();
    engine::Routine GoOut();
};
