/*
 * Registers four mini-game panel classes with the engine's type registry, each under a string
 * equal to its class name.
 */
#include "minigames/panels/PanelsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "minigames/panels/UIFinish.h"
#include "minigames/panels/UIGamming.h"
#include "minigames/panels/UIGo2MiniGame.h"
#include "minigames/panels/UILose.h"

void registerPanelsTypes(engine::TypeRegistry& registry)
{
    registry.add<UIGamming>("UIGamming");
    registry.add<UIGo2MiniGame>("UIGo2MiniGame");
    registry.add<UIFinish>("UIFinish");
    registry.add<UILose>("UILose");
}
