/*
 * Loads a facility from its table row and saved level, pairs its scene equipment with the table
 * entries, and turns the equipment's figures into income. InitBuilding has to come first: it sets
 * Data and GUID, on which building, saving and the lookups depend. UpdateGain collects figures
 * from the built equipment and passes them to IncomeOf, which is pure arithmetic. Equipment calls
 * UpdateGain again when its level or staff changes the result.
 */
#include "simulation/facility/Building.h"

#include "data/DRBuilding.h"
#include "data/DREquipment.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/SchoolTables.h"

#include <algorithm>
#include <array>

namespace GF {

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// Grounds whose first build arms the god of wealth and starts the exam countdown.
constexpr std::array<std::string_view, 6> kExamGrounds{"M1kemu2",          "M3yalujichangdi",      "M2kemu1",
                                                       "M3wajuejichangdi", "M3zhuangzaijichangdi", "M3zhatuchechangdi"};

}  // namespace

void Building::ShowLook()
{
    engine::GameObject& self = gameObject();
    // Child 0 is the look before building and child 1 the look after; a missing child is simply
    // skipped.
    if (engine::GameObject* unbuilt = self.child(0)) unbuilt->setActive(Level == 0);
    if (engine::GameObject* built = self.child(1)) built->setActive(Level == 1);
}

void Building::InitBuilding()
{
    Data = SchoolTables::ByName<DRBuilding>(gameObject().name());
    if (!Data) {
        MyDebug::LogError("找不到" + gameObject().name() + "的数据");
        return;
    }
    GUID = Data->Name();
    // Whatever number is stored or set as default, a building ends up with level 0 or 1.
    Level = prefs().getInt(GUID, Data->DefaultLevel()) >= 1 ? 1 : 0;
    ShowLook();

    Equipments.clear();
    for (Equipment* e : gameObject().getComponentsInChildren<Equipment>(true)) Equipments.emplace_back(e);
    const auto& entries = Data->Equipment().Equipments;
    // On a mismatch the list stays filled but no equipment is initialised, linked or counted
    // towards the income.
    if (entries.size() != Equipments.size()) {
        MyDebug::LogError(Data->Name() + "Equipment数据有误,与设备数量不一致****表数量:" + std::to_string(entries.size()) +
                          "*****场景数量:" + std::to_string(Equipments.size()));
        return;
    }
    // Each table entry is used once. Two objects with the same name therefore take the first and
    // the second entry of that Id, in scene order, instead of both taking the first.
    std::vector<bool> paired(entries.size(), false);
    std::vector<Equipment*> initialised;
    for (const engine::Ref<Equipment>& ref : Equipments) {
        Equipment& equipment = *ref;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (paired[i] || entries[i].Id != equipment.gameObject().name()) continue;
            paired[i] = true;
            equipment.InitData(*this, entries[i]);
            initialised.push_back(&equipment);
            break;
        }
    }
    // Linking waits until every pairing is done, because LinkData finds its partners by the Data
    // and Index that InitData sets.
    for (Equipment* equipment : initialised) equipment->LinkData();
    UpdateGain();
}

int Building::GetProperty(int index)
{
    // The total is rebuilt from empty on each call, so repeated calls do not pile up.
    m_BuildPropertyData = PropertyData{};
    for (const engine::Ref<Equipment>& e : Equipments)
        if (const Equipment* equipment = e.get()) m_BuildPropertyData.AddProperty(equipment->GetPropertyData());
    for (const PropertyLevelData& p : m_BuildPropertyData.LevelDatas)
        if (p.Index == index) return p.Value;
    MyDebug::LogError((Data ? Data->Name() : gameObject().name()) + "不包含Id为" + std::to_string(index) + "的属性");
    return 0;
}

Equipment* Building::GetEquipment(std::string_view name, int index) const
{
    for (const engine::Ref<Equipment>& e : Equipments) {
        Equipment* equipment = e.get();
        // Name and index must both match; equipment whose Data was not found is passed over.
        if (equipment && equipment->Data && equipment->Data->Name() == name && equipment->Index == index) return equipment;
    }
    MyDebug::LogError(gameObject().name() + "下不存在名为" + std::string(name) + "的设备");
    return nullptr;
}

std::vector<Equipment*> Building::GetEquipments(std::string_view name) const
{
    std::vector<Equipment*> out;
    for (const engine::Ref<Equipment>& e : Equipments) {
        Equipment* equipment = e.get();
        if (equipment && equipment->Data && equipment->Data->Name() == name) out.push_back(equipment);
    }
    return out;
}

void Building::Unlock()
{
    if (!Data) return;
    if (std::find(kExamGrounds.begin(), kExamGrounds.end(), Data->Name()) != kExamGrounds.end()) {
        prefs().setInt("GodManGuide", 1);
        SendNotification(MVC::MSG::EnableExam);
    }
    SendNotification(MVC::MSG::AddExp, 20);
    if (GameManager* manager = GameManager::Instance.get()) manager->UseMoney(static_cast<float>(Data->Cost()));
    Level = 1;
    ShowLook();
    // Saved under the same key that InitBuilding reads, so the building is still built after a
    // restart.
    prefs().setInt(GUID, Level);
    SendNotification(MVC::MSG::UpdateTaskMsg);
}

// Worked example: gains 10 and 20, times 20 and 40, buffs 10 and 0. The gains add up to 30 and the
// mean time is 30, so the base is 30 * 2 * 1.1 = 66. Capacity 20 doubles it to 132, two stars
// multiply by 1.3 to give 171.6, and the daily bonus raises that to 188.76.
float Building::IncomeOf(const std::vector<EquipmentFigures>& equipment, int capacity, int stars, bool dailyBonus)
{
    float G = 0.f, B = 0.f, T = 0.f;
    int n = 0;
    for (const EquipmentFigures& e : equipment) {
        G += static_cast<float>(e.gain);
        B += e.buff;
        // Equipment without a time still adds its gain and buff but does not pull the mean down.
        if (e.time > 0) {
            T += static_cast<float>(e.time);
            n += 1;
        }
    }
    // Guards the division below: with no timed equipment the income is 0, whatever the gains are.
    if (n == 0) return 0.f;
    const float mean = T / static_cast<float>(n);
    const float base = (B / 100.f + 1.f) * (G * (60.f / mean));
    const float size = static_cast<float>(capacity) / 10.f;
    const float starFactor = static_cast<float>(stars) * 0.15f + 1.f;
    return dailyBonus ? base * size * 1.1f * starFactor : base * size * starFactor;
}

void Building::UpdateGain()
{
    std::vector<EquipmentFigures> figures;
    for (const engine::Ref<Equipment>& e : Equipments) {
        const Equipment* equipment = e.get();
        // Only equipment that is initialised and built contributes.
        if (!equipment || !equipment->IsInitialised() || equipment->Level < 1) continue;
        figures.push_back({equipment->GetCurGain(), equipment->GetCurTime(), equipment->GetStaffBuff()});
    }
    const GameManager* manager = GameManager::Instance.get();
    // Without a manager the capacity is 0, which makes the whole income 0.
    const int capacity = manager ? manager->GetMaxStudentCount() : 0;
    const int stars = manager ? manager->GetStarCount() : 0;
    const bool daily = Data && Data->Name() == "M1baomingchu" && prefs().hasKey("Daily1");
    Gain = IncomeOf(figures, capacity, stars, daily);
}

// Levels reached over levels possible: equipment at 1 of 3 and 3 of 5 gives 4 / 8 = 0.5.
float Building::GetProgress() const
{
    int levels = 0;
    int total = 0;
    for (const engine::Ref<Equipment>& e : Equipments) {
        if (const Equipment* equipment = e.get()) {
            levels += equipment->Level;
            total += equipment->LevelCount();
        }
    }
    // A building without equipment levels has nothing left to build.
    return total > 0 ? static_cast<float>(levels) / static_cast<float>(total) : 0.f;
}

}  // namespace GF
