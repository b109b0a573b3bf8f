#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "minigames/bulldozer/ConfigData.h"
#include "minigames/bulldozer/MapData.h"
#include "minigames/bulldozer/MianData.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace TuiTu {

class HuaKuai;
class MapManage;
class PlanOne;
struct GameData;

// The rules and the state of play of the bulldozer puzzle; one per run.
class GameMgr {
public:
    explicit GameMgr(GameData& data);

    GameData& gameData;
    float interval = 0.f;
    engine::Ref<TuiTu::MapManage> MapManage;
    engine::Ref<TuiTu::HuaKuai> HuaKuai;
    int huaKuaiId = 1;
    float maxH = 55.f;
    float maxV = 68.8f;
    float scaleSize = 8.2f;
    ConfigData configJson;
    MapData mapData;
    engine::Vector3 size{};
    std::map<int, MianData> mapMian;
    bool isWin = false;
    bool isGame = false;
    int showingDir = 0;
    int hasPaint = 0;
    std::vector<engine::Ref<PlanOne>> arrPaintPlan;

    // Opens the win panel; replaceable so a test can see the request.
    std::function<void()> openResultPanel;

    // Keeps the larger lock.
    void setInterval(float seconds);

    // Builds the level the hub chose.
    void LoadGame();
    void LoadGame(int levelId);
    // Builds a level already read (an unreadable file builds an empty board).
    void LoadMap(MapData level);
    void startGame();
    void Hide();
    void onPaintOne();
    void onVictory();
    std::string getNameById(int toolId) const;

    // Bumped by every load and hide: callbacks of an earlier level check it and stand down.
    int levelSerial() const { return m_levelSerial; }

private:
    void GetIsNextDay();
    void OpenResultPanel();

    int m_levelSerial = 0;
};

}  // namespace TuiTu
