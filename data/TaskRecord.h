#pragma once

#include <string>

namespace GF {

class DRTaskRow;

// What small and big tasks share: the task row's columns and the player's progress, in the
// order their saved JSON is written.
class TaskRecord {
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

    // Nothing but the constructor's values: no entry the game wrote.
    bool IsBlank() const;
    bool operator==(const TaskRecord&) const = default;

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

protected:
    TaskRecord() = default;
    explicit TaskRecord(const DRTaskRow& task);
};

}  // namespace GF
