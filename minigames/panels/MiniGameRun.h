#pragma once

#include <functional>

class UIBase;

// The level of either mini-game in play, from its HUD's opening to its one exit. Every panel
// that leaves a level (the HUD's back button, the win panels, the lose panel) leaves through
// Leave, which runs once per level; timers of a level (the win and lose delays, the
// bulldozer's wave) are bound to it, so one that ends after the player left opens nothing on
// the map.
class MiniGameRun {
public:
    enum class Outcome {
        Left,  // the HUD's back button: nothing won
        Won,   // a win panel: the hub goes when the level came from the tutorial or a task
        Lost   // the lose panel: the hub stays for a task level, to try again from it
    };

    // A HUD opened on a new level (a replay included): it may be left again.
    static void Begin();
    // True from Begin until the level's exit began.
    static bool InPlay();
    // `action` made to run only while the level in play now still is.
    static std::function<void()> Bound(std::function<void()> action);

    // A result panel opened once its level was left (by a timer that outlived the level) closes
    // at once and does nothing: true when it did.
    static bool DismissOutOfPlay(UIBase& panel);

    // Back to the map: the outcome, GameManager::Back2Map, the level's panels closed, and the
    // hub closed with the tutorial and task flags cleared as the outcome says. Once per level:
    // false, and nothing done, when the level's exit already ran.
    static bool Leave(Outcome outcome);

    static void ResetForTests();

private:
    static inline int s_level = 0;
    static inline bool s_leaving = false;
};
