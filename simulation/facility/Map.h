#pragma once

#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"

#include <string_view>
#include <vector>

namespace GF {

class Building;
class Equipment;
class Staff;

// What stands on the current map: its buildings in chain order, all their equipment and the
// hired staff, with the lookups and totals the game asks for.
class Map : public MVC::ComponentEx {
public:
    // The map whose object was created last.
    static inline engine::Ref<Map> Instance;

    std::vector<engine::Ref<Building>> Buildings;
    std::vector<engine::Ref<Equipment>> Equipments;
    std::vector<engine::Ref<Staff>> Staffs;

    Building* GetBuilding(std::string_view name) const;
    // The same lookup without the error, for callers that ask of buildings a map may lack.
    Building* FindBuilding(std::string_view name) const;
    std::vector<Equipment*> GetEquipments(std::string_view name) const;
    int GetTotalGain(int needIgnore);
    int GetUnlockBuildCount() const;
    Building* GetHotBuild() const;
    Building* GetColdBuild() const;

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace GF
