#pragma once

#include "data/TaskRecord.h"

namespace GF {

class DRMap1BigTask;
class DRMap2BigTask;
class DRMap3BigTask;
class ITaskWorld;

// A big task of a map and the player's progress on it (also its saved JSON form).
class BigTaskData : public TaskRecord {
public:
    BigTaskData() = default;
    explicit BigTaskData(const DRMap1BigTask& task);
    explicit BigTaskData(const DRMap2BigTask& task);
    explicit BigTaskData(const DRMap3BigTask& task);

    // Whether the goal is reached now; IsComplete tells whether the reward was collected.
    bool IsCompleted(const ITaskWorld& world) const;
};

}  // namespace GF
