#pragma once

#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"

#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class GameObject;
}  // namespace engine

// The driving course's controller, on the driving root: it builds the chosen level and holds
// the running level's state that the car, the wheel, the course objects and the panels share.
class GameControl : public GF::MVC::ComponentEx {
public:
    static inline engine::Ref<GameControl> Instance;

    bool isCheckRay = false;
    bool isWin = false;
    bool isFirstClick = true;
    bool isMove = false;
    int curBlood = 2;
    int dir = 1;
    float maxSpeed = 10.f;
    float curSpeed = 0.f;
    float ResponseSpeed = 0.1f;
    std::vector<engine::Ref<engine::GameObject>> wheels;
    int curLevel = 1;
    engine::Ref<engine::GameObject> objLv;
    engine::Ref<engine::ClipPlayer> car_anim;
    engine::Ref<engine::GameObject> GameTrans;
    // Names of the car's looping sounds.
    std::vector<std::string> ac_car;

    // Builds the level of GameManager::MiniGameLevel; opens the HUD with [1].
    void LoadMap();
    // Stops the car's looping sounds.
    void StopAllAudio();
};
