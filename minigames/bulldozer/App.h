#pragma once

#include "engine/core/Ref.h"
#include "minigames/bulldozer/GameData.h"
#include "minigames/bulldozer/GameMgr.h"
#include "minigames/bulldozer/LocalManage.h"
#include "minigames/bulldozer/PoolManage.h"

#include <memory>

namespace TuiTu {

class BaseScene;

// How the puzzle's objects find each other; filled once by the scene root.
class App {
public:
    static inline engine::Ref<TuiTu::BaseScene> BaseScene;
    static inline std::unique_ptr<TuiTu::LocalManage> LocalManage;
    static inline GameData* gameData = nullptr;
    static inline std::unique_ptr<GameMgr> GameManager;
    static inline std::unique_ptr<TuiTu::PoolManage> PoolManage;

    // Save keeper (loads the record), scene root, rules object, pools, in that order.
    static void Init(TuiTu::BaseScene& scene);
    static void ResetForTests();
};

}  // namespace TuiTu
