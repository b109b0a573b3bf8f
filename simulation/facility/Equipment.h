#pragma once

#include "data/DefaultEquipmentData.h"
#include "data/PropertyData.h"
#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"
#include "simulation/facility/Cost.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace GF {

class Building;
class DREquipment;
class Staff;
struct StaffData;

// One piece of equipment of a building: its level and level model, properties, price, links to
// its partners and the staff member hired for it.
class Equipment : public MVC::ComponentEx {
public:
    using Callbacks = std::vector<std::function<void()>>;

    const DREquipment* Data = nullptr;
    int Level = 0;
    engine::Ref<Building> m_Building;
    DefaultEquipmentData m_DefaultEquipmentData;
    engine::Ref<engine::GameObject> ObjCur;
    bool IsMaxLevel = false;
    std::vector<engine::Ref<Equipment>> m_LinkEquipments;
    engine::Ref<Equipment> DependencyEquipment;
    std::string GUID;
    int Index = 0;
    engine::Ref<GF::Staff> Staff;
    bool IsWork = false;
    Callbacks LevelUpBrforeCallback;
    Callbacks LevelUpCallback;
    Callbacks StaffAction;
    engine::Ref<engine::GameObject> objStaff;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Ref<engine::GameObject> objNoStaff;

    void InitData(Building& building, DefaultEquipmentData defaultEquipmentData);
    void LinkData();
    void SetLinkData(Equipment& equipment);

    PropertyData GetPropertyData() const;
    int GetProperty(int index, int level) const;
    int GetCurPropertyWithLink(int index) const;
    // The price of the next level; free (type 0) past the last one.
    Cost GetCost() const;
    // The price paid for the current level; free (type 0) at level 0.
    Cost GetCostBack() const;

    virtual void OnFocus(bool isFocus);
    virtual void LevelUp();

    void LoadStaff();
    void LoadNoStaffPlane();

    // Initialised with a table row (an equipment without one takes no part in anything).
    bool IsInitialised() const { return Data != nullptr; }
    int LevelCount() const;
    bool NeedsStaff() const;
    // Property 5 / 8 at the current level where the row counts it toward income, else 0.
    int GetCurGain() const;
    int GetCurTime() const;
    // The income buff of the hired staff: the last of its buffs that is an income buff.
    float GetStaffBuff() const;

    static bool IsIncomeBuff(int buffId);
    // "type!value"; nullopt-free: a malformed text is logged and free.
    static Cost ParseCost(const std::string& text);

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(MVC::INotification& notification) override;

    void fields(engine::FieldVisitor& v) override;

private:
    static void Run(const Callbacks& callbacks);
    Cost CostAt(int entry) const;
    const PropertyData* LevelSet(int level) const;
    void ShowModel(engine::GameObject* model);
    // Places the stored hire's model; the first steps of a hire and of a change of staff.
    GF::Staff* PlaceStaff(const StaffData& record, bool hidden);
    void ChangeStaff();
    void PlaySmoke();
};

}  // namespace GF
