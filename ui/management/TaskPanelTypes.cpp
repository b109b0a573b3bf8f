/*
 * Enters the task panel and its two row classes in the type registry, each under its own class
 * name.
 */
#include "ui/management/TaskPanelTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/management/BigTaskItem.h"
#include "ui/management/TaskItem.h"
#include "ui/management/UITask.h"

void registerTaskPanelTypes(engine::TypeRegistry& registry)
{
    registry.add<UITask>("UITask");
    registry.add<TaskItem>("TaskItem");
    registry.add<BigTaskItem>("BigTaskItem");
}
