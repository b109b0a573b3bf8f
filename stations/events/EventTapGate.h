#pragma once

// Whether a tap on a map event may act now: not over the interface, not while a panel above the
// main screen holds the focus, and not while a mini-game runs. A tap that fails it does nothing.
class EventTapGate {
public:
    static bool MapHasFocus();
};
