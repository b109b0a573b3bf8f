#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "framework/bus/ComponentEx.h"
#include "simulation/facility/StaffData.h"

#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
}

namespace GF {

// A hired staff member on the map: plays its idle and work clips and answers the stations'
// buff queries. The staff of each post derives from it.
class Staff : public MVC::ComponentEx {
public:
    StaffData SD;
    engine::Ref<engine::ClipPlayer> m_Anim;
    std::vector<std::string> m_IdleAnim;
    engine::RoutineHandle m_IdleLoop;

    // Called by the equipment right after it has placed the model.
    void InitData(StaffData staffData, std::vector<std::string> anim);

    virtual void PlayIdleAnim();
    virtual void Work();

    // value changed by each of this member's buffs with that id in turn, compounding.
    float UseBuff(int id, float DefauleValue, bool isAdd) const;

protected:
    bool Play(const std::string& clip);

private:
    void StartIdleLoop();
    engine::Routine IdleLoop(std::string clip);
};

}  // namespace GF
