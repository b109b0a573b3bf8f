#pragma once

#include "data/TaskRecord.h"

namespace GF {

class BigTaskData;
class DRMap1Task;
class DRMap2Task;
class DRMap3Task;
class ITaskWorld;

// A small task of a map and the player's progress on it (also its saved JSON form).
class TaskData : public TaskRecord {
public:
    TaskData() = default;
    explicit TaskData(const DRMap1Task& task);
    explicit TaskData(const DRMap2Task& task);
    explicit TaskData(const DRMap3Task& task);
    // A big task handed to panels that take small-task records; never collected.
    explicit TaskData(const BigTaskData& task);
    // A reward-only record (the main screen pays its exam task with TaskData(0, 1000)).
    TaskData(int type, int value);

    // Whether the goal is reached now; IsComplete tells whether the reward was collected.
    bool IsCompleted(const ITaskWorld& world) const;
};

}  // namespace GF
