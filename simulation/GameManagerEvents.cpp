// The game manager's map events, the switch between the map and the mini-games, the tutorial
// opener and the side-bar relays.
#include "simulation/GameManager.h"

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Platform.h"
#include "engine/time/Wait.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/Facade.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/MapPoint.h"

#include <exception>

namespace {

engine::Time& gameClock() { return engine::Engine::current().time(); }

// Panels are content; one that cannot open is logged, and play goes on without it.
void Open(EUITYPE type, const std::vector<GF::MVC::NotificationValue>& param)
{
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return;
    try {
        ui->OpenUI(type, param);
    } catch (const std::exception& e) {
        MyDebug::LogError(std::string("GameManager: a panel does not open: ") + e.what());
    }
}

// A transition still running is replaced, not shown again: its close finishes a return it was
// making (sounds stopped, reward paid), and the new one runs its whole course.
void OpenTransition(int direction)
{
    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(EUITYPE::UIGo2MiniGame);
    Open(EUITYPE::UIGo2MiniGame, {direction});
}

bool Active(const engine::Ref<engine::GameObject>& root) { return root && root->activeInHierarchy(); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

bool Closed(const engine::Ref<UIBase>& panel) { return !panel || !panel->gameObject().activeInHierarchy(); }

}  // namespace

std::vector<std::string> GameManager::ListNotificationInterests() { return {GF::MVC::MSG::SpeedUp}; }

void GameManager::HandleNotification(GF::MVC::INotification& notification)
{
    if (const bool* on = notification.Body().tryGet<bool>()) _speedUpRunning = *on;
}

void GameManager::BuildGodMan()
{
    // Only this call places the figure, so the one it placed tells whether it is still there.
    if (_godMan && _godMan->activeInHierarchy()) return;
    const MapPoint* points = MapPoint::Instance.get();
    engine::GameObject* at = points ? points->GodManPos.get() : nullptr;
    if (!at) return;
    const auto figure = AssetManager::Instance().LoadAsset<engine::Template>("character", "godman");
    if (!figure) return;
    engine::GameObject& god = figure->instantiate(gameObject().scene(), at);
    god.transform().setPosition(at->transform().position());
    _godMan = &god;
}

void GameManager::BuildNpcEvent()
{
    // One roll pending at a time: a map entry arms the roll again without starting a second one.
    _npcEventRoll.kill();
    engine::Ref<GameManager> self(this);
    _npcEventRoll = GF::GFUtil::Instance().Delay2Do(NpcEventInterval, [self] {
        if (GameManager* gm = self.get()) gm->RollNpcEvent();
    });
}

void GameManager::RollNpcEvent()
{
    const int r = engine::Platform::current().random().range(0, 100);
    if (NpcEventPro > static_cast<float>(r) && StarCount() > 1 && ShowNpcEvent) {
        // The side-bar item arms the next roll once this event ends.
        if (const std::optional<GF::FindEventData> data = GF::DataManager::Instance().GetFindEventData()) {
            ShowNpcEvent(*data);
            return;
        }
    }
    BuildNpcEvent();
}

void GameManager::BuildPickEvent() {}

void GameManager::PlayMiniGame(int level, int realId, int gameType)
{
    timeSpeed = gameClock().timeScale();
    gameClock().setTimeScale(1.f);
    MiniGameLevel = level;
    MiniGameRealLevel = realId;
    OpenTransition(0);
    Announce(GF::MVC::MSG::MiniGame, true);
    // A return still pending from the last game would switch this one off: it is done now,
    // but for the camera, which this entry switches off anyway.
    if (_returnToMap.isActive()) {
        _returnToMap.kill();
        SetActive(objMiniGame, false);
        SetActive(objMiniGame3, false);
    }
    engine::Ref<GameManager> self(this);
    _enterMiniGame = GF::GFUtil::Instance().Delay2Do(0.f, [self, gameType] {
        GameManager* gm = self.get();
        if (!gm) return;
        SetActive(gm->objCamera, false);
        if (gameType == 1) SetActive(gm->objMiniGame, true);
        if (gameType == 3) SetActive(gm->objMiniGame3, true);
    });
}

void GameManager::Back2Map()
{
    // A speed-up that ran out during the game does not come back.
    gameClock().setTimeScale(timeSpeed >= 2.f && !_speedUpRunning ? 1.f : timeSpeed);
    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(EUITYPE::UIGamming);
    OpenTransition(1);
    Announce(GF::MVC::MSG::MiniGame, false);
    _enterMiniGame.kill();
    engine::Ref<GameManager> self(this);
    _returnToMap = GF::GFUtil::Instance().Delay2Do(0.5f, [self] {
        GameManager* gm = self.get();
        if (!gm) return;
        SetActive(gm->objCamera, true);
        SetActive(gm->objMiniGame, false);
        SetActive(gm->objMiniGame3, false);
    });
    GF::GFUtil::Instance().Delay2Do(1.f, [] {
        engine::Prefs& prefs = engine::Platform::current().prefs();
        if (!prefs.hasKey("FirstMiniGame")) prefs.setInt("FirstMiniGame", 1);
    });
}

void GameManager::GetReward()
{
    if (MyClient::InitType != 2) return;
    MyClient::InitType = 0;
    if (!MyClient::GameSuccess || MyClient::Diamond <= 0) return;
    if (const UIManager* ui = UIManager::Instance.get(); ui && ui->UIRoot) {
        if (const auto effect = AssetManager::Instance().LoadAsset<engine::Template>("other", "diamond"))
            effect->instantiate(gameObject().scene(), &ui->UIRoot->gameObject());
    }
    SetDiamond(_diamond + static_cast<float>(MyClient::Diamond));
    MyClient::Diamond = 0;
}

void GameManager::ShowGuide(int Id, engine::GameObject* obj) { startRoutine(Delay2ShowGuide(Id, obj)); }

engine::Routine GameManager::Delay2ShowGuide(int Id, engine::Ref<engine::GameObject> obj)
{
    engine::Ref<UIBase> guide;
    engine::Ref<UIBase> godMan;
    if (const UIManager* ui = UIManager::Instance.get()) {
        guide = ui->GetUI(EUITYPE::UIGuide);
        godMan = ui->GetUI(EUITYPE::UIGodMan);
    }
    for (;;) {
        co_await engine::Wait::seconds(0.5f);
        co_await engine::Wait::until([this] { return !Active(objMiniGame) && !Active(objMiniGame3); });
        engine::Wait gone = engine::Wait::until([guide, godMan] { return Closed(guide) && Closed(godMan); });
        co_await gone;
        // An open guide panel would only be shown again, without this request's parameters:
        // the request waits for that guide to end and tries again.
        guide = {};
        if (const UIManager* ui = UIManager::Instance.get()) guide = ui->GetUI(EUITYPE::UIGuide);
        if (Closed(guide)) break;
        godMan = {};
    }
    Open(EUITYPE::UIGuide, {Id, obj.get()});
    // Set even when the panel could not open: a waiter reads it as the request having been tried.
    // The guide's end clears it.
    IsInGuide = true;
}

void GameManager::ShowSpeedUpItem() { Raise(SpeedUpShow); }

void GameManager::DoRepairAction(engine::GameObject* car) { Raise(DoRepair, car); }

void GameManager::RepairdAction(engine::GameObject* car) { Raise(Repaird, car); }

// On a copy: a subscriber may leave the list while it is raised.
void GameManager::Raise(const std::vector<std::function<void(engine::GameObject*)>>& list, engine::GameObject* car)
{
    const auto subscribers = list;
    for (const auto& subscriber : subscribers)
        if (subscriber) subscriber(car);
}

void GameManager::Raise(const std::vector<std::function<void()>>& list)
{
    const auto subscribers = list;
    for (const auto& subscriber : subscribers)
        if (subscriber) subscriber();
}
