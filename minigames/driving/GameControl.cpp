/*
 * Owns the state of the driving level in play and builds its map. Enabling the object runs
 * LoadMap, which resets the shared state and then instantiates the level; the car and course
 * objects reach that state through Instance. EndLevel accepts the first result and opens its panel
 * a second later, provided the same level is still in play. Notifications stop the sounds or mark
 * the game as left.
 */
#include "minigames/driving/GameControl.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/media/AudioSource.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "minigames/driving/SteeringWheel.h"
#include "simulation/GameManager.h"

#include <stdexcept>

void GameControl::awake()
{
    ComponentEx::awake();
    Instance = this;
}

void GameControl::onEnable()
{
    LoadMap();
}

void GameControl::onDisable()
{
    // A level left standing while the root is off must not open a panel on the map.
    m_left = true;
}

void GameControl::onDestroy()
{
    // Clears the pointer only if it is still this controller, so a newer one stays registered.
    if (Instance.get() == this) Instance = nullptr;
    ComponentEx::onDestroy();
}

void GameControl::fields(engine::FieldVisitor& v)
{
    v.field("isCheckRay", isCheckRay);
    v.field("isWin", isWin);
    v.field("isFirstClick", isFirstClick);
    v.field("isMove", isMove);
    v.field("curBlood", curBlood);
    v.field("dir", dir);
    v.field("maxSpeed", maxSpeed);
    v.field("curSpeed", curSpeed);
    v.field("ResponseSpeed", ResponseSpeed);
    v.field("curLevel", curLevel);
    v.field("GameTrans", GameTrans);
    v.field("ac_car", ac_car);
}

std::vector<std::string> GameControl::ListNotificationInterests()
{
    // Names listed here need a matching branch in HandleNotification.
    return {GF::MVC::MSG::StopMiniAudio, GF::MVC::MSG::MiniGame};
}

void GameControl::HandleNotification(GF::MVC::INotification& notification)
{
    if (notification.Name() == GF::MVC::MSG::StopMiniAudio) {
        StopAllAudio();
        ClearSoundSources();
    } else if (notification.Name() == GF::MVC::MSG::MiniGame) {
        const GF::MVC::NotificationValue& body = notification.Body();
        // Only a false body means leaving; LoadMap clears the mark again.
        if (body.isBool() && !body.asBool()) m_left = true;
    }
}

void GameControl::LoadMap()
{
    OpenPanel(EUITYPE::UIGamming);

    engine::Scene& scene = gameObject().scene();
    // The old level goes at once, before the reset, so its objects do not linger beside the new
    // ones.
    if (objLv) scene.destroyImmediate(*objLv);
    objLv = nullptr;

    // The reset must come before the level is built: CarControl::awake writes its lives, wheels
    // and animation here, and a later reset would wipe them.
    isWin = false;
    isFirstClick = true;
    curBlood = 3;
    dir = 1;
    // Nothing of the last level may drive, sense or keep its speed into this one.
    isMove = false;
    isCheckRay = false;
    curSpeed = 0.f;
    SteeringWheel::axis = 0.f;
    wheels.clear();
    car_anim = nullptr;
    m_ended = false;
    m_left = false;
    // A new number makes a pending end panel of the previous level drop itself.
    ++m_levelSerial;

    if (GameTrans) {
        // Only what stands there now goes: the level built below must survive the frame.
        std::vector<engine::GameObject*> old;
        // Collected first, so that destroying children cannot disturb the walk over them.
        for (std::size_t i = 0; i < GameTrans->childCount(); ++i) old.push_back(GameTrans->child(i));
        for (engine::GameObject* child : old) scene.destroy(*child);
    }

    // Without a game manager the field's own curLevel is used; level 3 loads "lv3".
    if (GameManager::Instance) curLevel = GameManager::Instance->MiniGameLevel;

    const std::string name = "lv" + std::to_string(curLevel);
    std::shared_ptr<const engine::Template> level;
    try {
        level = AssetManager::Instance().LoadAsset<engine::Template>("minigamelv", name);
    } catch (const std::runtime_error& e) {
        MyDebug::LogError(e.what());
    }
    // Reached after a failed load as well; objLv then stays null and the course remains empty.
    if (!level) {
        MyDebug::LogError("GameControl: no level template minigamelv/" + name);
        return;
    }
    engine::GameObject& built = level->instantiate(scene, GameTrans.get());
    built.transform().setLocalPosition({0.f, 0.f, 0.f});
    objLv = &built;
}

void GameControl::StopAllAudio()
{
    if (!AudioManager::Instance) return;
    for (const std::string& clip : ac_car)
        if (!clip.empty()) AudioManager::Instance->StopSound(clip);
}

void GameControl::ClearSoundSources()
{
    if (!AudioManager::Instance) return;
    std::vector<engine::AudioSource*> sources =
        AudioManager::Instance->gameObject().getComponentsInChildren<engine::AudioSource>(true);
    // The first two sources are spared. With five, those at indexes 2, 3 and 4 are stopped and
    // lose their clips.
    if (sources.size() < 3) return;
    for (std::size_t i = 2; i < sources.size(); ++i) {
        sources[i]->stop();
        sources[i]->clip = {};
    }
}

bool GameControl::EndLevel(engine::Behaviour& owner, EUITYPE panel)
{
    // A win and a loss can come close together; only the first counts until LoadMap reopens the
    // level.
    if (m_ended) return false;
    m_ended = true;
    // Copied now for comparison later: if the level ends under serial 4 and is reloaded within the
    // second, the controller holds 5 and no panel opens.
    const int serial = m_levelSerial;
    owner.invoke("OpenEndPanel", 1.f, [serial, panel] {
        // Looked up again, as the controller may be gone when the delay ends.
        GameControl* control = Instance.get();
        if (!control || control->m_levelSerial != serial || control->m_left) return;
        if (!control->gameObject().activeInHierarchy()) return;
        control->OpenPanel(panel);
    });
    return true;
}

engine::GameObject* GameControl::CameraRig()
{
    engine::Camera* camera = gameObject().getComponentInChildren<engine::Camera>(true);
    // The rig is the camera's parent, so moving it leaves the camera's local offset alone.
    return camera ? camera->gameObject().parent() : nullptr;
}

void GameControl::RefreshLives()
{
    if (onLivesChanged) onLivesChanged();
}

void GameControl::OpenPanel(EUITYPE panel)
{
    // A set panelOpener replaces the UI manager entirely.
    if (panelOpener) {
        panelOpener(panel);
        return;
    }
    if (!UIManager::Instance) return;
    try {
        if (panel == EUITYPE::UIGamming)
            UIManager::Instance->OpenUI(panel, {GF::MVC::NotificationValue(1)});
        else
            UIManager::Instance->OpenUI(panel);
    } catch (const std::runtime_error& e) {
        // Logged and swallowed, so a panel that fails to open does not keep LoadMap from building
        // the level.
        MyDebug::LogError(e.what());
    }
}
