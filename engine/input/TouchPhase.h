#pragma once

namespace engine {

// Began the frame a finger went down; Moved or Stationary while held; Ended or Canceled
// the frame it left (it is gone from the list the frame after).
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

}  // namespace engine
