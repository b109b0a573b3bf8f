/*
 * Copies a task row's columns into a record, leaving IsComplete false, and recognises untouched
 * records by comparing every field with a default one.
 */
#include "data/TaskRecord.h"

#include "data/DRTaskRow.h"

namespace GF {

TaskRecord::TaskRecord(const DRTaskRow& task)
    : Index(task.Id()), Des1(task.Des1()), Des2(task.Des2()), TaskType(task.TaskType()), Target(task.Target()),
      Level(task.Level()), Number(task.Number()), RewardType(task.RewardType()), RewardValue(task.RewardValue()),
      Eid(task.Eid())
{
}

bool TaskRecord::IsBlank() const
{
    return *this == TaskRecord();
}

}  // namespace GF
