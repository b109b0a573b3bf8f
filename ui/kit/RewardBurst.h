#pragma once

// The burst a panel plays when it pays: a copy of the "money" or "diamond" effect of the
// "other" bundle under the interface root (the effect plays its sound, flies and goes itself).
class RewardBurst {
public:
    static void Money() { Play("money"); }
    static void Diamond() { Play("diamond"); }

private:
    static void Play(const char* effect);
};
