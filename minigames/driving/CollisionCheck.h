#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"

#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// One behaviour for the course's goal, obstacles, traffic lights, barriers and bobbing
// obstacles, chosen by its flags.
class CollisionCheck : public engine::Behaviour {
public:
    bool isCar = false;
    bool isShiTou = false;
    bool isLiZhuang = false;
    bool isNormoal = false;
    bool isTrafficLights = false;
    // 0 red, 1 yellow, anything else green.
    int curLightState = 0;
    float redTime = 5.f;
    float yellowTime = 1.f;
    float greenTime = 5.f;
    // 0 red, 1 red ending, 2 yellow, 4 green, 5 green ending.
    std::vector<engine::Ref<engine::ParticleSystem>> lightEffects;
    bool isTaiGan = false;
    float distance = 0.2f;
    float waitDurTime = 2.f;
    float throughTime = 5.f;
    engine::Ref<engine::GameObject> gan;
    bool isUpAndDown = false;
    engine::Ref<engine::GameObject> car;

    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(engine::Collider& other) override;

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void update() override;

private:
    enum class Phase { Red, RedEnding, Yellow, Green, GreenEnding, SecondYellow };
    void EnterPhase(Phase phase);
    void StopLights();
    void PlayLight(std::size_t index);
    void ChildEffect(std::size_t child, bool play);
    void LiftArm();
    void LowerArm();
    void MoveArm(int from, int to);
    void Bob();
    void KillTweens();
    // Loses a life for the car of `body`; at the last one the level is lost.
    void HitCar(engine::GameObject& body, bool isTrafficLight);

    engine::Tween m_bob;
};
