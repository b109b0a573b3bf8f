#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

#include <vector>

namespace engine {
class ParticleSystem;
class WorldText;
}  // namespace engine

// The vending machine: once the map has a star it fills with coins on real time; a money icon
// shows after 60 s, a tap collects, and at 300 s it collects by itself and shows the income toast.
class SaleMachine : public engine::Behaviour, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr float kFull = 300.f;
    static constexpr float kReady = 60.f;

    float clickInterval = 0.f;
    engine::Ref<engine::GameObject> objMachine;
    engine::Sequence anim;
    engine::Ref<engine::GameObject> transMoney;
    engine::Ref<engine::ParticleSystem> moneyEft;
    engine::Ref<engine::WorldText> txtMoney;
    std::vector<engine::Ref<engine::GameObject>> objTxts;
    std::vector<engine::Ref<engine::GameObject>> transMoneys;
    float money = 0.f;

    // Pays p and lets its amount rise over the machine.
    void ShowAddMoney(float money);
    // What a collection after `seconds` pays at a total gain of `gainPerMinute`.
    static float Payout(float seconds, int gainPerMinute);

    void onPointerDown(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;
    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override;
    void update() override;

private:
    void Collect();
    static int Stars();

    bool _pressed = false;
    engine::Sequence _wobble;
    engine::Tween _pulse;
};
