#pragma once

#include "../UiGame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/guide/UIGuide.h"

namespace uitest {

inline UIGuide* Guide() { return UiGame::Panel<UIGuide>(EUITYPE::UIGuide); }

// The hand is out and a tap on it does something.
inline bool HandOut(const UIGuide& guide)
{
    engine::Button* hand = guide.btnGuide.get();
    return hand && hand->gameObject().activeInHierarchy() && hand->onClick().listenerCount() > 0;
}

// Plays until the tutorial waits for a tap (its hand is out or its text is done); false when
// it never does within the time.
inline bool RunUntilTheGuideWaits(UiGame& game, float maxSeconds = 60.f)
{
    return game.RunUntil(
        [] {
            const UIGuide* guide = Guide();
            return guide && (HandOut(*guide) || guide->canNext);
        },
        maxSeconds);
}

// Then taps the hand or the overlay as a player would.
inline bool TapWhereTheGuideWaits(UiGame& game, float maxSeconds = 60.f)
{
    if (!RunUntilTheGuideWaits(game, maxSeconds)) return false;
    UIGuide* guide = Guide();
    if (HandOut(*guide))
        guide->btnGuide->onClick().invoke();
    else
        guide->OnClick();
    game.Tick();
    return true;
}

}  // namespace uitest
