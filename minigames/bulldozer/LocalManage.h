#pragma once

#include "minigames/bulldozer/GameData.h"

namespace TuiTu {

// Loads and stores the puzzle's save record under its own key.
class LocalManage {
public:
    static constexpr const char* ID = "TuiTu_LocalData";

    GameData gameData;

    // A missing record starts with the defaults; one that cannot be read is logged and
    // starts afresh too, so a damaged store never stops the puzzle.
    void Init();
    void SaveData() const;
};

}  // namespace TuiTu
