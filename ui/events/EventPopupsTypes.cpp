/*
 * Adds the map events' popups, and the two item classes that go with them, to the given registry,
 * each under a string equal to its class name, unusual spellings such as UISuperise included.
 */
#include "ui/events/EventPopupsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/events/NpcEventItem.h"
#include "ui/events/UIAdsBox.h"
#include "ui/events/UIAdsBoxItem.h"
#include "ui/events/UIGodMan.h"
#include "ui/events/UINpcEvent.h"
#include "ui/events/UIPickUp.h"
#include "ui/events/UISuperise.h"

void registerEventPopupsTypes(engine::TypeRegistry& registry) { registry.add<UIGodMan>("UIGodMan");     registry.add<UIAdsBox>("UIAdsBox");
    registry.add<UIAdsBoxItem>("UIAdsBoxItem");
    registry.add<UISuperise>("UISuperise");
    registry.add<UINpcEvent>("UINpcEvent");
    registry.add<UIPickUp>("UIPickUp");
    registry.add<NpcEventItem>("NpcEventItem");
}
