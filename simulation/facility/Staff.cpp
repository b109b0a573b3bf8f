/*
 * Runs a staff member's idle animation and applies its buffs. InitData stores the clips, finds the
 * player and starts the idle cycle, in which the first clip is the resting one and a randomly
 * chosen other clip breaks it from time to time. Work ends that cycle until PlayIdleAnim is called
 * again.
 */
#include "simulation/facility/Staff.h"

#include "engine/core/GameObject.h"
#include "engine/media/ClipPlayer.h"
#include "engine/platform/Platform.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "simulation/facility/Map.h"

#include <string_view>

namespace GF {

void Staff::InitData(StaffData staffData, std::vector<std::string> anim)
{
    m_IdleAnim = std::move(anim);
    if (Map* map = Map::Instance.get()) map->Staffs.emplace_back(this);
    m_Anim = gameObject().getComponentInChildren<engine::ClipPlayer>(true);
    PlayIdleAnim();
    SD = std::move(staffData);
    // The sex digit of the model object's own name, without the "(Clone)" of its creation.
    std::string_view name = gameObject().name();
    // For a model named npc_1_3(Clone) the text between the first two underscores is 1, so Sex
    // becomes 1 whatever the record held; a name without an underscore gives 0.
    if (const std::size_t clone = name.find("(Clone)"); clone != std::string_view::npos) name = name.substr(0, clone);
    std::string_view sex;
    if (const std::size_t first = name.find('_'); first != std::string_view::npos) {
        sex = name.substr(first + 1);
        sex = sex.substr(0, sex.find('_'));
    }
    SD.Sex = sex == "1" ? 1 : 0;
}

bool Staff::Play(const std::string& clip)
{
    engine::ClipPlayer* anim = m_Anim.get();
    return anim && anim->play(clip);
}

void Staff::PlayIdleAnim()
{
    if (m_IdleAnim.empty()) return;
    Play(m_IdleAnim[0]);
    if (m_IdleAnim.size() > 1) StartIdleLoop();
}

void Staff::StartIdleLoop()
{
    // One loop per member: a second idle call replaces the running one.
    stopRoutine(m_IdleLoop);
    engine::Random& random = engine::Platform::current().random();
    // The upper bound is exclusive and index 0 is left out, so three clips draw index 1 or 2.
    const std::string& clip = m_IdleAnim[static_cast<std::size_t>(random.range(1, static_cast<int>(m_IdleAnim.size())))];
    m_IdleLoop = startRoutine(IdleLoop(clip));
}

// clip is taken by value because the routine outlives the call and needs its own copy across the
// waits.
engine::Routine Staff::IdleLoop(std::string clip)
{
    co_await engine::Wait::seconds(engine::Platform::current().random().range(5.f, 10.f));
    Play(clip);
    const engine::ClipPlayer* anim = m_Anim.get();
    co_await engine::Wait::seconds(anim ? anim->clipLength(clip) : 0.f);
    Play(m_IdleAnim[0]);
    StartIdleLoop();
}

void Staff::Work() { stopRoutine(m_IdleLoop); }

float Staff::UseBuff(int id, float DefauleValue, bool isAdd) const
{
    float value = DefauleValue;
    for (const Buff& buff : SD.Buffs) {
        if (buff.Id != id) continue;
        // Buffs of 10 and 20 on a value of 360 with isAdd false give 324, then 259.2.
        const float delta = value * buff.Value / 100.f;
        value = isAdd ? value + delta : value - delta;
    }
    return value;
}

}  // namespace GF
