/*
 * Adds one entry per framework behaviour to the given registry, each under its own class name;
 * UIPopup gets no entry here.
 */
#include "framework/ui/UiFrameworkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/ui/ButtonAudio.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"

void registerUiFrameworkTypes(engine::TypeRegistry& registry)
{
    registry.add<UIBase>("UIBase");
    registry.add<UIRoot>("UIRoot");
    registry.add<UIManager>("UIManager");
    registry.add<ButtonAudio>("ButtonAudio");
}
