/*
 * Creates and tears down the puzzle's shared objects; gameData points into LocalManage, and
 * GameMgr holds a reference to that same record.
 */
#include "minigames/bulldozer/App.h"

#include "minigames/bulldozer/BaseScene.h"
#include "minigames/bulldozer/GameMgr.h"
#include "minigames/bulldozer/LocalManage.h"
#include "minigames/bulldozer/PoolManage.h"

namespace TuiTu {

void App::Init(TuiTu::BaseScene& scene)
{
    LocalManage = std::make_unique<TuiTu::LocalManage>();
    LocalManage->Init();
    BaseScene = scene;
    gameData = &LocalManage->gameData;
    GameManager = std::make_unique<GameMgr>(*gameData);
    PoolManage = std::make_unique<TuiTu::PoolManage>();
}

void App::ResetForTests()
{
    // GameManager goes before LocalManage, whose record it refers to.
    PoolManage.reset();
    GameManager.reset();
    gameData = nullptr;
    LocalManage.reset();
    BaseScene = nullptr;
}

}  // namespace TuiTu
