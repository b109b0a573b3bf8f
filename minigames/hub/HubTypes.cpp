/*
 * Registers the hub's component types and several mini-game panels with the engine's type
 * registry. Each name is a plain string, so renaming a class does not change the name it is
 * registered under.
 */
#include "minigames/hub/HubTypes.h"

#include "engine/core/TypeRegistry.h"
#include "minigames/hub/MiniGameItem.h"
#include "minigames/hub/STItem.h"
#include "minigames/hub/UIBuyHp.h"
#include "minigames/hub/UIMiniGame.h"
#include "minigames/panels/UIChoseCar.h"
#include "minigames/panels/UIGoExam2.h"
#include "minigames/panels/UIReturn.h"

void registerHubTypes(engine::TypeRegistry& registry)
{
    registry.add<UIMiniGame>("UIMiniGame");
    registry.add<STItem>("STItem");
    registry.add<MiniGameItem>("MiniGameItem");
    registry.add<UIBuyHp>("UIBuyHp");
    registry.add<UIReturn>("UIReturn");
    registry.add<UIGoExam2>("UIGoExam2");
    registry.add<UIChoseCar>("UIChoseCar");
}
