#pragma once

#include <string>

namespace GF {

class BigTaskData;
class DRMap1Task;
class DRMap2Task;
class DRMap3Task;
class DRTaskRow;
class ITaskWorld;

// A small task of a map and the player's progress on it (also its saved JSON form).
class TaskData {
public:
    int Index = 0;
    std::string Des1;
    std::string Des2;
    int TaskType = 0;
    std::string Target;
    int Level = 0;
    int Number = 0;
    int RewardType = 0;
    int RewardValue = 0;
    bool IsComplete = false;
    std::string Eid;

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

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Index", self.Index);
        v("Des1", self.Des1);
        v("Des2", self.Des2);
        v("TaskType", self.TaskType);
        v("Target", self.Target);
        v("Level", self.Level);
        v("Number", self.Number);
        v("RewardType", self.RewardType);
        v("RewardValue", self.RewardValue);
        v("IsComplete", self.IsComplete);
        v("Eid", self.Eid);
    }

private:
    explicit TaskData(const DRTaskRow& task);
};

}  // namespace GF
