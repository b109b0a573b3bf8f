/*
 * Drives the puzzle from engine callbacks: waking builds the shared App objects, each enabling
 * schedules a level load, and disabling hides the level. Pausing and quitting save the record. The
 * rules object lives in App, so the callbacks check that it exists before using it.
 */
#include "minigames/bulldozer/BaseScene.h"

#include "engine/core/Engine.h"
#include "engine/time/TweenManager.h"
#include "engine/time/Wait.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "minigames/bulldozer/App.h"
#include "minigames/bulldozer/GameMgr.h"
#include "minigames/bulldozer/LocalManage.h"

#include <stdexcept>

namespace TuiTu {

engine::Routine BaseScene::DelayIE(std::function<void()> action, float seconds)
{
    // The coroutine takes the action by value, so its own frame keeps it alive across the wait.
    co_await engine::Wait::seconds(seconds);
    action();
}

void BaseScene::SetDelayIE(std::function<void()> action, float seconds)
{
    startRoutine(DelayIE(std::move(action), seconds), "SetDelayIE");
}

void BaseScene::awake()
{
    App::Init(*this);
}

void BaseScene::onEnable()
{
    if (auto* bus = GF::MVC::Facade::getInstance()) bus->SendNotification(GF::MVC::MSG::EnterMiniGame2);
    // Lets the rest of the tree switch on (the board root registers itself) first; a leave
    // within the delay builds nothing.
    GameMgr* rules = App::GameManager.get();
    if (!rules) return;
    // If the level is hidden or another is loaded during the delay, the serial moves on, say from
    // 4 to 5, and the callback returns early.
    const int serial = rules->levelSerial();
    engine::TweenManager::current().delayedCall(0.01f, [serial] {
        GameMgr* mgr = App::GameManager.get();
        if (!mgr || mgr->levelSerial() != serial) return;
        mgr->LoadGame();
        mgr->startGame();
        OpenHud();
    }, engine::TweenTime::Real);
}

void BaseScene::OpenHud()
{
    if (!UIManager::Instance) return;
    try {
        UIManager::Instance->OpenUI(EUITYPE::UIGamming, {GF::MVC::NotificationValue(3)});
    } catch (const std::runtime_error& e) {
        MyDebug::LogError(e.what());
    }
}

void BaseScene::onDisable()
{
    if (GameMgr* rules = App::GameManager.get()) rules->Hide();
}

void BaseScene::update()
{
    GameMgr* rules = App::GameManager.get();
    // The countdown stops once below zero: 0.01 less a 0.016 frame leaves -0.006, which later
    // frames do not touch.
    if (rules && rules->interval >= 0.f) rules->interval -= engine::Engine::current().time().deltaTime();
}

void BaseScene::onApplicationPause(bool paused)
{
    if (paused && App::LocalManage) App::LocalManage->SaveData();
}

void BaseScene::onApplicationQuit()
{
    if (App::LocalManage) App::LocalManage->SaveData();
}

}  // namespace TuiTu
