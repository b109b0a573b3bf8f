/*
 * Holds the puzzle's rules and takes a level through loading, play, winning and leaving. LoadMap
 * resets the state and has the house build the board, startGame then adds the bulldozer, and
 * onPaintOne counts plates until onVictory starts the closing animation that leads to the result
 * panel. That animation runs through delayed callbacks, so m_levelSerial ties its completion steps
 * to the level that began them.
 */
#include "minigames/bulldozer/GameMgr.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "minigames/bulldozer/App.h"
#include "minigames/bulldozer/BaseScene.h"
#include "minigames/bulldozer/GameData.h"
#include "minigames/bulldozer/HouseOne.h"
#include "minigames/bulldozer/HuaKuai.h"
#include "minigames/bulldozer/MapManage.h"
#include "minigames/bulldozer/MyJson.h"
#include "minigames/bulldozer/PlanOne.h"
#include "minigames/bulldozer/PoolManage.h"
#include "minigames/panels/MiniGameRun.h"
#include "simulation/GameManager.h"

#include <algorithm>
#include <stdexcept>

namespace TuiTu {

GameMgr::GameMgr(GameData& data) : gameData(data)
{
    GetIsNextDay();
    MyJson::Init();
    configJson = MyJson::config;
    // The lambda captures this, so the object must stay in place; App keeps it behind a
    // unique_ptr.
    openResultPanel = [this] { OpenResultPanel(); };
}

void GameMgr::setInterval(float seconds)
{
    // With 0.2 left, a request for 0.5 gives 0.5; with 0.8 left, it stays 0.8.
    interval = std::max(interval, seconds);
}

void GameMgr::GetIsNextDay()
{
    const engine::DateTime now = engine::Platform::current().clock().now();
    // Nothing reads whether a day has passed; only the stamp is kept.
    gameData.isNextStr = now.oaDate();
}

void GameMgr::LoadGame()
{
    LoadGame(GameManager::Instance ? GameManager::Instance->MiniGameRealLevel : 0);
}

void GameMgr::LoadGame(int levelId)
{
    LoadMap(MyJson::ReadLevel(levelId).value_or(MapData{}));
}

void GameMgr::LoadMap(MapData level)
{
    ++m_levelSerial;
    isWin = false;
    hasPaint = 0;
    arrPaintPlan.clear();

    mapData = std::move(level);
    size = {static_cast<float>(mapData.setX), static_cast<float>(mapData.setY), static_cast<float>(mapData.setZ)};
    // The map is keyed by face, and onPaintOne looks up the face in showingDir here to learn how
    // many plates it needs.
    mapMian = MianData::ForLevel(mapData, huaKuaiId);

    TuiTu::MapManage* board = MapManage.get();
    // Without a registered board the level data and counters are still replaced, but nothing is
    // built.
    if (!board) return;
    board->ResetForLevel(size);
    if (HouseOne* house = board->house.get()) {
        house->creatorMapBg();
        house->creatorMap();
    }
}

void GameMgr::startGame()
{
    isGame = true;
    if (TuiTu::MapManage* board = MapManage.get())
        if (HouseOne* house = board->house.get()) house->creatorHuaKuai();
}

void GameMgr::Hide()
{
    TuiTu::MapManage* board = MapManage.get();
    if (!board) return;
    ++m_levelSerial;
    isGame = false;
    if (HouseOne* house = board->house.get()) house->recycleAll();
    HuaKuai = nullptr;
}

void GameMgr::onPaintOne()
{
    if (isWin) return;  // plates a slide paints after the win count for nothing
    ++hasPaint;
    const auto face = mapMian.find(showingDir);
    if (face == mapMian.end()) return;
    // With 12 plates needed, the twelfth call wins. A face without a bulldozer start wins on its
    // first painted plate, and a face missing from the map never gets this far.
    if (hasPaint >= face->second.needPaintCount || !face->second.huaKuaiP) onVictory();
}

void GameMgr::onVictory()
{
    // A second call must not count the level twice or start another wave.
    if (isWin) return;
    isWin = true;
    setInterval(0.5f);
    ++gameData.level;
    showingDir = 0;
    hasPaint = 0;

    if (TuiTu::HuaKuai* car = HuaKuai.get()) {
        // The shared reference is cleared before the shrink starts, so other code no longer finds
        // the bulldozer while its object is still animating; the tween keeps its own reference.
        HuaKuai = nullptr;
        engine::GameObject& object = car->gameObject();
        engine::Ref<engine::GameObject> ref(object);
        engine::TransformTweens::scaleTo(object, engine::Vector3{0.3f, 0.3f, 0.3f}, 0.1f)
            .setEase(engine::Ease::InBack)
            .setClock(engine::TweenTime::Game)
            .onComplete([ref] {
                engine::GameObject* o = ref.get();
                // The object or the pools may be gone by the time the tween ends.
                if (!o || !App::PoolManage) return;
                App::PoolManage->PushTemplateByName(*o);
            });
    }

    // The slide that won may go on painting; the wave walks the plates painted so far.
    const std::vector<engine::Ref<PlanOne>> wave = arrPaintPlan;
    const int serial = m_levelSerial;
    TuiTu::BaseScene* root = App::BaseScene.get();
    for (std::size_t i = 0; i < wave.size(); ++i) {
        PlanOne* plan = wave[i].get();
        engine::GameObject* slab = plan ? plan->suiNiBan.get() : nullptr;
        // Plates start 0.03 seconds apart. With ten, the last starts at 0.27 and ends at 0.47, and
        // the panel is requested half a second later, at about 0.97.
        const float delay = static_cast<float>(i) * 0.03f;
        const bool last = i + 1 == wave.size();
        const auto done = [this, serial, last, after = plan ? plan->after : nullptr] {
            if (serial != m_levelSerial) return;
            if (engine::GameObject* a = after.get()) a->setActive(false);
            // Only the last plate empties the list and schedules the panel, so the request is made
            // once per wave.
            if (!last) return;
            arrPaintPlan.clear();
            if (TuiTu::BaseScene* r = App::BaseScene.get())
                r->SetDelayIE([this, serial] {
                    // The serial is checked again because the player may leave or load another
                    // level during this extra wait.
                    if (serial == m_levelSerial && openResultPanel) openResultPanel();
                }, 0.5f);
        };
        if (!slab) {
            // A plate without a slab has nothing to animate, so its completion runs at once; were
            // it skipped as the last plate, the panel would never be requested.
            done();
            continue;
        }
        // Width and depth start at zero with the height already at 1.1, so the slab spreads
        // outwards.
        slab->transform().setLocalScale({0.f, 1.1f, 0.f});
        engine::TransformTweens::scaleTo(*slab, engine::Vector3{1.1f, 1.1f, 1.1f}, 0.2f)
            .setEase(engine::Ease::OutBack)
            .setClock(engine::TweenTime::Game)
            .setDelay(delay)
            .onComplete(done);
        if (root) {
            engine::Ref<engine::GameObject> slabRef(*slab);
            // The slab is switched on after the same delay as its tween, both in game time, so it
            // appears as its growth begins.
            root->SetDelayIE([slabRef] {
                if (engine::GameObject* s = slabRef.get()) s->setActive(true);
            }, delay);
        }
    }
}

void GameMgr::OpenResultPanel()
{
    // A wave that ends after the player left the level opens nothing on the map.
    if (!MiniGameRun::InPlay()) return;
    if (!UIManager::Instance) {
        MyDebug::LogError("UITuiTuResult: no interface manager");
        return;
    }
    try {
        UIManager::Instance->OpenUI(EUITYPE::UITuiTuResult);
    } catch (const std::runtime_error& e) {
        MyDebug::LogError(e.what());
    }
}

std::string GameMgr::getNameById(int toolId) const
{
    const ToolEntry* entry = configJson.Find(toolId);
    // An id the catalogue lacks gives an empty name, which callers must allow for.
    return entry ? entry->model : std::string();
}

}  // namespace TuiTu
