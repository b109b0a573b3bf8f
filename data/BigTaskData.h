#pragma once

#include <string>

namespace GF {

class DRMap1BigTask;
class DRMap2BigTask;
class DRMap3BigTask;
class DRTaskRow;
class ITaskWorld;

// A big task of a map and the player's progress on it (also its saved JSON form).
class BigTaskData {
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

    BigTaskData() = default;
    explicit BigTaskData(const DRMap1BigTask& task);
    explicit BigTaskData(const DRMap2BigTask& task);
    explicit BigTaskData(const DRMap3BigTask& task);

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
    explicit BigTaskData(const DRTaskRow& task);
};

}  // namespace GF
