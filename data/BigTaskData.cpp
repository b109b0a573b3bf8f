/*
 * Builds a big task from the row of any of the three maps and decides from the live world whether
 * its goal is reached. TaskType picks the test, and Number, Target and Level are its operands.
 */
#include "data/BigTaskData.h"

#include "data/DRMap1BigTask.h"
#include "data/DRMap2BigTask.h"
#include "data/DRMap3BigTask.h"
#include "data/TaskGoal.h"

namespace GF {

BigTaskData::BigTaskData(const DRMap1BigTask& task) : TaskRecord(task) {}
BigTaskData::BigTaskData(const DRMap2BigTask& task) : TaskRecord(task) {}
BigTaskData::BigTaskData(const DRMap3BigTask& task) : TaskRecord(task) {}

bool BigTaskData::IsCompleted(const ITaskWorld& world) const
{
    switch (TaskType) {
    case 1:
        return world.BigMiniGameTimes() >= Number;
    case 2:
        return world.TestTimes() >= Number;
    case 3:
        return TaskGoal::StaffReached(world, Target, Number);
    case 4:
        return TaskGoal::EquipmentsReached(world, Target, Level, Number);
    case 5:
        return TaskGoal::BuildingBuilt(world, Target);
    case 6: {
        // Progress is a fraction and Number a percentage: 0.5 meets a Number of 50. A building
        // without progress does not count as reached.
        const std::optional<float> progress = world.BuildingProgress(Target);
        return progress && *progress * 100.f >= static_cast<float>(Number);
    }
    case 7:
        return world.EarnMonry() >= static_cast<float>(Number);
    // A task of an unknown type can never be completed.
    default:
        return false;
    }
}

}  // namespace GF
