#pragma once

// Whether a tap on a map object may act now. The world taps already drop a press that starts
// over the interface; this also refuses one while a panel other than the main screen holds the
// focus or a mini-game runs, so nothing on the map answers from under a popup or a game.
class MapTapGuard {
public:
    // testInterface: also refuse while the pointer is over the interface layer.
    static bool Refused(bool testInterface = true);
};
