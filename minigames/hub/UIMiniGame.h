#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIPopup.h"

// The mini-game hub: the two games' tiles, one list of level cards, and the hearts both share.
class UIMiniGame : public UIPopup {
public:
    // The hub made last.
    static inline engine::Ref<UIMiniGame> Instance;

    int hp = 10;

    // Spends one heart (a level started, or the lose panel's replay).
    void UseHp();

protected:
    engine::GameObject* PopupBody() const override { return nullptr; }
};
