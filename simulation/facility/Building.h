#pragma once

#include "data/PropertyData.h"
#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"
#include "simulation/controllers/QueueUp.h"

#include <string>
#include <string_view>
#include <vector>

namespace GF {

class DRBuilding;
class Equipment;

// One facility of the map: built or not, its equipment, and its income per minute.
class Building : public MVC::ComponentEx {
public:
    const DRBuilding* Data = nullptr;
    int Level = 0;
    std::vector<engine::Ref<Equipment>> Equipments;
    std::string GUID;
    PropertyData m_BuildPropertyData;
    float Gain = 0.f;
    // The facility's queue slots; its controller fills them when it starts.
    std::vector<QueueUp> QueueUpData;

    // Once, when the map object is created.
    void InitBuilding();
    int GetProperty(int index);
    Equipment* GetEquipment(std::string_view name, int index) const;
    std::vector<Equipment*> GetEquipments(std::string_view name) const;
    void Unlock();
    virtual void UpdateGain();
    float GetProgress() const;

    bool IsInitialised() const { return Data != nullptr; }
    // The income a set of equipment figures gives, for a school of that capacity and stars.
    struct EquipmentFigures {
        int gain = 0;     // property 5 where counted
        int time = 0;     // property 8 where counted
        float buff = 0.f; // the staff's income buff
    };
    static float IncomeOf(const std::vector<EquipmentFigures>& equipment, int capacity, int stars, bool dailyBonus);

private:
    void ShowLook();
};

}  // namespace GF
