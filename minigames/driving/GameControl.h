#pragma once

#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"
#include "framework/ui/EUITYPE.h"

#include <functional>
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

    // The HUD sets this when it enters (and clears it when it leaves): called after every hit
    // that reaches the car, so the life toggles follow `curBlood`.
    static inline std::function<void()> onLivesChanged;
    // Opens a panel of the level (HUD with [1], win, lose). Unset: the interface manager.
    static inline std::function<void(EUITYPE)> panelOpener;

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

    // A level ends once: the first of the goal, the parking win and the last life lost claims
    // it and opens its panel 1 s later through `owner`, a behaviour of the level, so the open
    // dies with the level. False when the level had already ended (nothing is scheduled).
    bool EndLevel(engine::Behaviour& owner, EUITYPE panel);
    // The level has ended or is won: nothing moves the car any more.
    bool LevelOver() const { return isWin || m_ended; }
    // The parent of the main camera, under the driving root; null when there is none.
    engine::GameObject* CameraRig();

    // Calls onLivesChanged when set.
    static void RefreshLives();

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void OpenPanel(EUITYPE panel);
    void ClearSoundSources();

    bool m_ended = false;
    // Raised by the leave (the return to the map); a pending end panel then stays shut.
    bool m_left = false;
    int m_levelSerial = 0;
};
