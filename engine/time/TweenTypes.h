#pragma once

namespace engine {

// Curves a tween's progress runs through. Back eases take an overshoot (1.70158 unless set).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce };

// What a tween does after each pass when it loops.
enum class LoopType {
    Restart,     // jump back to the start value
    Yoyo,        // play backwards, then forwards again
    Incremental  // carry on from the end value, adding the same change again
};

// The clock a tween advances on.
enum class TweenTime {
    Game,      // scaled time, in the frame's tween pass
    Real,      // unscaled time, in the frame's tween pass: unaffected by the time scale
    FixedStep  // 0.02 s of game time per physics step
};

enum class PathType {
    Linear,     // straight sections between the way-points
    CatmullRom  // a smooth curve through every way-point, 10 samples per section
};

enum class Axis { X, Y, Z };

}  // namespace engine
