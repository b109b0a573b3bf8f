#include "ui/events/EventPopupsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/events/UIGodMan.h"

void registerEventPopupsTypes(engine::TypeRegistry& registry) { registry.add<UIGodMan>("UIGodMan"); }
