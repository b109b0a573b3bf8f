/*
 * Hands the engine's type registry one registrar function per area of the game, from the
 * simulation and the stations to the screens, after the framework has registered its own types.
 * run() calls this before it builds the GameLauncher, so the registrars are in place before the
 * launcher object exists.
 */
#include "app/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/procedures/GameLauncher.h"
#include "minigames/MinigamesTypes.h"
#include "simulation/SimulationTypes.h"
#include "stations/StationsTypes.h"
#include "ui/events/EventPopupsTypes.h"
#include "ui/exam/ExamTypes.h"
#include "ui/guide/GuideTypes.h"
#include "ui/kit/UiKitTypes.h"
#include "ui/main/UiMainTypes.h"
#include "ui/management/BuildTypes.h"
#include "ui/management/FacilityTypes.h"
#include "ui/management/StaffTypes.h"
#include "ui/management/TaskPanelTypes.h"
#include "ui/maps/MapsTypes.h"
#include "ui/offers/OffersTypes.h"
#include "ui/rank/RankTypes.h"
#include "ui/settings/SettingsTypes.h"
#include "ui/start/StartTypes.h"

namespace app {

void RegisterGameTypes()
{
    GF::GameLauncher::RegisterGameTypes();
    // Only the address of a function is passed on here and in the lines below; this code calls
    // none of them itself, so when they run is up to the registry. A new group of types needs a
    // line of its own here.
    engine::TypeRegistry::addRegistrar(&registerSimulationTypes);
    engine::TypeRegistry::addRegistrar(&registerStationsTypes);
    engine::TypeRegistry::addRegistrar(&registerUiMainTypes);
    engine::TypeRegistry::addRegistrar(&registerUiKitTypes);
    engine::TypeRegistry::addRegistrar(&registerOffersTypes);
    engine::TypeRegistry::addRegistrar(&registerStartTypes);
    engine::TypeRegistry::addRegistrar(&registerSettingsTypes);
    engine::TypeRegistry::addRegistrar(&registerEventPopupsTypes);
    engine::TypeRegistry::addRegistrar(&registerMinigamesTypes);
    engine::TypeRegistry::addRegistrar(&registerTaskPanelTypes);
    engine::TypeRegistry::addRegistrar(&registerExamTypes);
    engine::TypeRegistry::addRegistrar(&registerFacilityTypes);
    engine::TypeRegistry::addRegistrar(&registerBuildTypes);
    engine::TypeRegistry::addRegistrar(&registerMapsTypes);
    engine::TypeRegistry::addRegistrar(&registerStaffTypes);
    engine::TypeRegistry::addRegistrar(&registerRankTypes);
    engine::TypeRegistry::addRegistrar(&registerGuideTypes);
}

}  // namespace app
