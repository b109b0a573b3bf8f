/*
 * Adds the bulldozer puzzle's behaviour classes to the type registry, each under a fixed text
 * name, then passes the same registry on so that the driving game's types join it.
 */
#include "minigames/MinigamesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "minigames/bulldozer/BaseScene.h"
#include "minigames/bulldozer/HouseOne.h"
#include "minigames/bulldozer/HuaKuai.h"
#include "minigames/bulldozer/MapManage.h"
#include "minigames/bulldozer/PlanOne.h"
#include "minigames/bulldozer/ShiPei.h"
#include "minigames/bulldozer/ToolOne.h"
#include "minigames/bulldozer/TouchControl.h"
#include "minigames/bulldozer/TouchTool.h"
#include "minigames/bulldozer/UIGame.h"
#include "minigames/driving/DrivingTypes.h"

void registerMinigamesTypes(engine::TypeRegistry& registry)
{
    // The text is separate from the C++ name: renaming a class leaves its key unchanged, and
    // whatever looks a type up by key needs exactly this spelling.
    registry.add<TuiTu::BaseScene>("TuiTu.BaseScene");
    registry.add<TuiTu::MapManage>("TuiTu.MapManage");
    registry.add<TuiTu::HouseOne>("TuiTu.HouseOne");
    registry.add<TuiTu::PlanOne>("TuiTu.PlanOne");
    registry.add<TuiTu::ToolOne>("TuiTu.ToolOne");
    registry.add<TuiTu::HuaKuai>("TuiTu.HuaKuai");
    registry.add<TuiTu::TouchTool>("TuiTu.TouchTool");
    registry.add<TuiTu::TouchControl>("TuiTu.TouchControl");
    registry.add<TuiTu::ShiPei>("TuiTu.ShiPei");
    registry.add<TuiTu::UIGame>("TuiTu.UIGame");
    registerDrivingTypes(registry);
}
