/*
 * Lets a template build the entry object by tying each component class to its template name.
 */
#include "framework/procedures/ProcedureFrameworkTypes.h"

#include "engine/app/BaseComponent.h"
#include "engine/app/ConfigComponent.h"
#include "engine/app/DataTableComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/FrameworkComponent.h"
#include "engine/app/ProcedureComponent.h"
#include "engine/app/ResourceComponent.h"
#include "engine/core/TypeRegistry.h"
#include "framework/procedures/GameEntry.h"

namespace GF {

void registerProcedureFrameworkTypes(engine::TypeRegistry& registry)
{
    registry.add<engine::BaseComponent>("BaseComponent");
    registry.add<engine::EventComponent>("EventComponent");
    registry.add<engine::ConfigComponent>("ConfigComponent");
    registry.add<engine::DataTableComponent>("DataTableComponent");
    registry.add<engine::ResourceComponent>("ResourceComponent");
    registry.add<engine::ProcedureComponent>("ProcedureComponent");
    // One name serves all the thin services, which GameEntry tells apart by Kind(), so each one in
    // a template needs its own kind.
    registry.add<engine::FrameworkComponent>("FrameworkComponent");
    // GameEntry looks for its services on its own object, so a template has to place them beside
    // it.
    registry.add<GameEntry>("GameEntry");
}

}  // namespace GF
