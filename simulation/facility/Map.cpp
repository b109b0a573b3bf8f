/*
 * Keeps the current map's buildings, gathers their equipment into one list at wake-up, and answers
 * lookups and income questions from those lists. Buildings is filled through fields; Equipments is
 * filled in awake, for each building only after it has been initialised. Lookups and totals pass
 * over references that no longer resolve. GetTotalGain refreshes the gains it adds, while the hot
 * and cold picks read whatever gain was stored last.
 */
#include "simulation/facility/Map.h"

#include "data/DRBuilding.h"
#include "data/DREquipment.h"
#include "engine/core/FieldVisitor.h"
#include "framework/client/MyDebug.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"

#include <set>

namespace GF {

void Map::fields(engine::FieldVisitor& v) { v.field("Buildings", Buildings); }

void Map::awake()
{
    ComponentEx::awake();
    // Set before the buildings initialise, so that code they run can already reach this map.
    Instance = this;
    for (const engine::Ref<Building>& ref : Buildings) {
        Building* building = ref.get();
        if (!building) continue;
        building->InitBuilding();
        for (const engine::Ref<Equipment>& e : building->Equipments) Equipments.push_back(e);
    }
    // The GUID is the save key of a level and of a hire: two equipment sharing one would
    // overwrite each other's saves ("car1" + "1" and "car" + "11").
    std::set<std::string, std::less<>> guids;
    for (const engine::Ref<Equipment>& e : Equipments) {
        const Equipment* equipment = e.get();
        if (equipment && !equipment->GUID.empty() && !guids.insert(equipment->GUID).second)
            MyDebug::LogError("two equipment share the save key " + equipment->GUID);
    }
}

void Map::onDestroy()
{
    // A newer map may already have taken Instance; clearing it then would lose the live one.
    if (Instance.get() == this) Instance = nullptr;
    ComponentEx::onDestroy();
}

Building* Map::FindBuilding(std::string_view name) const
{
    for (const engine::Ref<Building>& ref : Buildings)
        if (Building* b = ref.get(); b && b->Data && b->Data->Name() == name) return b;
    return nullptr;
}

Building* Map::GetBuilding(std::string_view name) const
{
    Building* b = FindBuilding(name);
    if (!b) MyDebug::LogError("不存在名为" + std::string(name) + "的建筑");
    return b;
}

std::vector<Equipment*> Map::GetEquipments(std::string_view name) const
{
    std::vector<Equipment*> out;
    for (const engine::Ref<Equipment>& ref : Equipments)
        if (Equipment* e = ref.get(); e && e->Data && e->Data->Name() == name) out.push_back(e);
    return out;
}

int Map::GetTotalGain(int /*needIgnore*/)
{
    int sum = 0;
    for (const engine::Ref<Building>& ref : Buildings) {
        Building* b = ref.get();
        if (!b || b->Level <= 0) continue;
        b->UpdateGain();
        // Each gain loses its fraction before it is added: 10.6 and 10.6 give 20, not 21.
        sum += static_cast<int>(b->Gain);
    }
    return sum;
}

int Map::GetUnlockBuildCount() const
{
    int built = 0;
    for (const engine::Ref<Building>& ref : Buildings)
        if (const Building* b = ref.get(); b && b->Level > 0) ++built;
    // One built building is left out of the count: four built give 3, none gives -1.
    return built - 1;
}

Building* Map::GetHotBuild() const
{
    Building* best = nullptr;
    int bound = 0;
    for (const engine::Ref<Building>& ref : Buildings) {
        Building* b = ref.get();
        // With bound starting at 0, a building that earns nothing is not picked; if none earns,
        // the result is null.
        if (!b || b->Level <= 0 || !(b->Gain > static_cast<float>(bound))) continue;
        best = b;
        bound = static_cast<int>(b->Gain);
    }
    return best;
}

Building* Map::GetColdBuild() const
{
    Building* best = nullptr;
    // A gain must lie below this start value to be considered; with no building above level 0 the
    // result is null.
    int bound = 999999;
    for (const engine::Ref<Building>& ref : Buildings) {
        Building* b = ref.get();
        if (!b || b->Level <= 0 || !(b->Gain < static_cast<float>(bound))) continue;
        best = b;
        bound = static_cast<int>(b->Gain);
    }
    return best;
}

}  // namespace GF
