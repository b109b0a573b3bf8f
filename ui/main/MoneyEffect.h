#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The burst of coins or diamonds when a reward is paid: a copy of the effect template made
// under the interface root plays it and goes 3 s later. Its pieces fly to the main screen's
// counter only once the daily sign-in step of the tutorial is behind the player.
class MoneyEffect : public engine::Behaviour {
public:
    // One flying coin or diamond (inactive in the template).
    engine::Ref<engine::GameObject> objMoney;
    // 0: money, to the money counter; any other value: diamonds, to the diamond counter.
    int type = 0;

    // Plays the burst "money" or "diamond" of the "other" bundle under the interface root; null
    // when there is no root or no such template (logged).
    static engine::GameObject* Burst(const char* name);

    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override;

private:
    void Fly(engine::GameObject& piece, int index) const;
};
