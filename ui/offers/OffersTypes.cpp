/*
 * Enters the offers' popups, side-bar buttons and GodManFigure in the type registry, each under a
 * string equal to its class name; the five from UIAds on are entered by registerOffersMoreTypes as
 * well.
 */
#include "ui/offers/OffersTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/offers/GGLItem.h"
#include "ui/offers/GodManFigure.h"
#include "ui/offers/GodManItem.h"
#include "ui/offers/NormalEventItem.h"
#include "ui/offers/RepairItem.h"
#include "ui/offers/SpeedUpItem.h"
#include "ui/offers/TemporaryItem.h"
#include "ui/offers/UIAds.h"
#include "ui/offers/UIGetMoney.h"
#include "ui/offers/UIRepair.h"
#include "ui/offers/UISpeedUp.h"
#include "ui/offers/UITemporary.h"

void registerOffersTypes(engine::TypeRegistry& registry)
{
    // The string does not follow a rename of the class, and whatever looks the type up by name
    // depends on it.
    registry.add<UIGetMoney>("UIGetMoney");
    registry.add<UISpeedUp>("UISpeedUp");
    registry.add<SpeedUpItem>("SpeedUpItem");
    registry.add<NormalEventItem>("NormalEventItem");
    registry.add<GGLItem>("GGLItem");
    registry.add<GodManFigure>("GodManFigure");
    registry.add<GodManItem>("GodManItem");
    registry.add<UIAds>("UIAds");
    registry.add<UITemporary>("UITemporary");
    registry.add<TemporaryItem>("TemporaryItem");
    registry.add<UIRepair>("UIRepair");
    registry.add<RepairItem>("RepairItem");
}
