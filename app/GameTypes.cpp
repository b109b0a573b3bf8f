#include "app/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/procedures/GameLauncher.h"
#include "minigames/MinigamesTypes.h"
#include "simulation/SimulationTypes.h"
#include "stations/StationsTypes.h"
#include "ui/events/EventPopupsMoreTypes.h"
#include "ui/main/UiMainTypes.h"

namespace app {

void RegisterGameTypes()
{
    GF::GameLauncher::RegisterGameTypes();
    engine::TypeRegistry::addRegistrar(&registerSimulationTypes);
    engine::TypeRegistry::addRegistrar(&registerStationsTypes);
    engine::TypeRegistry::addRegistrar(&registerUiMainTypes);
    engine::TypeRegistry::addRegistrar(&registerEventPopupsMoreTypes);
    engine::TypeRegistry::addRegistrar(&registerMinigamesTypes);
}

}  // namespace app
