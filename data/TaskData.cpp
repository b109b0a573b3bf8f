/*
 * Builds small-task records from map rows, big tasks or a bare reward, and tests a goal by its
 * TaskType against the live world.
 */
#include "data/TaskData.h"

#include "data/BigTaskData.h"
#include "data/DRMap1Task.h"
#include "data/DRMap2Task.h"
#include "data/DRMap3Task.h"
#include "data/TaskGoal.h"

namespace GF {

TaskData::TaskData(const DRMap1Task& task) : TaskRecord(task) {}
TaskData::TaskData(const DRMap2Task& task) : TaskRecord(task) {}
TaskData::TaskData(const DRMap3Task& task) : TaskRecord(task) {}

TaskData::TaskData(const BigTaskData& task) : TaskRecord(task)
{
    // The base copy can bring over a collected big task's flag, so it is cleared afterwards.
    IsComplete = false;
}

// The other fields keep their defaults, so TaskType stays 0, the building goal.
TaskData::TaskData(int type, int value)
{
    RewardType = type;
    RewardValue = value;
}

bool TaskData::IsCompleted(const ITaskWorld& world) const
{
    switch (TaskType) {
    case -1:
        return world.MiniGameTimes() >= Number;
    case 0:
        return TaskGoal::BuildingBuilt(world, Target);
    case 1:
        return TaskGoal::EquipmentsReached(world, Target, Level, Number);
    case 2:
        return TaskGoal::StaffReached(world, Target, Number);
    case 3:
        return world.TotalStudentCount() >= Number;
    case 4:
        return world.GraduateStudentCount() >= Number;
    case 5:
        return world.GetStarCount() >= Number;
    // An unknown type can never be reached.
    default:
        return false;
    }
}

}  // namespace GF
