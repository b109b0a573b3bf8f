/*
 * Routes the data manager's questions to the client's host or to the loaded map. It holds no state
 * and looks the map up on each call, so the single shared instance stays valid across map changes.
 */
#include "simulation/MapDataHost.h"

#include "data/DataManager.h"
#include "framework/client/ClientDataHost.h"
#include "framework/client/MyClient.h"
#include "data/DRBuilding.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"

const MapDataHost& MapDataHost::Instance()
{
    static const MapDataHost host;
    return host;
}

void MapDataHost::Install() { GF::DataManager::Instance().SetHost(&Instance()); }

// Acts only while this host is the one installed, so a host set by someone else is left alone. If
// the client is already gone, the data manager is left with no host.
void MapDataHost::Uninstall()
{
    GF::DataManager& data = GF::DataManager::Instance();
    if (data.Host() != &Instance()) return;
    data.SetHost(MyClient::Instance ? &ClientDataHost::Instance() : nullptr);
}

int MapDataHost::SceneIndex() const { return ClientDataHost::Instance().SceneIndex(); }

int MapDataHost::Language() const { return ClientDataHost::Instance().Language(); }

std::string MapDataHost::GetLocalization(std::string_view id) const
{
    return ClientDataHost::Instance().GetLocalization(id);
}

std::optional<int> MapDataHost::BuildingLevel(std::string_view building) const
{
    const GF::Map* map = GF::Map::Instance.get();
    if (!map) return std::nullopt;
    // The map's own lookup, without its error for a name this map lacks.
    for (const engine::Ref<GF::Building>& ref : map->Buildings)
        if (const GF::Building* b = ref.get(); b && b->Data && b->Data->Name() == building) return b->Level;
    return std::nullopt;
}

// No map reads as an income of 0.
float MapDataHost::GetTotalGain() const
{
    GF::Map* map = GF::Map::Instance.get();
    return map ? static_cast<float>(map->GetTotalGain(1)) : 0.f;
}
