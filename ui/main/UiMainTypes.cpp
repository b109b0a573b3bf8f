/*
 * Adds the main layer's component classes to the engine's type registry, each under a string equal
 * to its class name; templates find a class by that text, so it must stay the same if a class is
 * renamed.
 */
#include "ui/main/UiMainTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/main/GetStar.h"
#include "ui/main/MoneyEffect.h"
#include "ui/main/UILoading.h"
#include "ui/main/UIMain.h"
#include "ui/main/TaskButton.h"
#include "ui/main/UIStar.h"
#include "ui/main/UINetCheck.h"
#include "ui/main/UIToast.h"

void registerUiMainTypes(engine::TypeRegistry& registry)
{
    registry.add<UILoading>("UILoading");
    registry.add<UINetCheck>("UINetCheck");
    registry.add<UIMain>("UIMain");
    registry.add<UIToast>("UIToast");
    registry.add<MoneyEffect>("MoneyEffect");
    registry.add<UIStar>("UIStar");
    registry.add<GetStar>("GetStar");
    registry.add<TaskButton>("TaskButton");
}
