/*
 * Takes the player to what a task asks for, by a camera move, a panel or the mini-game hub. Lead
 * picks the route by task type, finds the target on the current map and hands it to the matching
 * helper; a target that is not found ends the matter silently. A building below level 1 gets the
 * build panel instead of the facility panel. Some steps run later through Delay2Do, so their
 * callbacks check again that what they need is still there.
 */
#include "ui/main/TaskGuide.h"

#include "data/DREquipment.h"
#include "data/TaskData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "ui/main/IFacilityPanel.h"
#include "ui/main/UIToast.h"

#include <vector>

namespace {

// Compared directly with the task data's TaskType, so these numbers must match the data.
enum TaskType { kBuild = 0, kEquipment = 1, kStaff = 2, kStudents = 3, kMiniGame = -1 };

// Has to be longer than kPanelDelay: the hand looks for the build panel when it fires, and if the
// panel is not open by then no hand appears.
constexpr float kHandDelay = 0.755f;
constexpr int kCameraSize = 50;

}  // namespace

void TaskGuide::Lead(const GF::TaskData& task, int taskIndex)
{
    GF::Map* map = GF::Map::Instance.get();
    if (!map) return;
    switch (task.TaskType) {
    case kBuild: {
        // Content naming a building this map lacks leads nowhere.
        GF::Building* building = map->FindBuilding(task.Target);
        if (!building) return;
        // Only schedules the hand, so it may stand before the call that opens the panel.
        if (taskIndex == kBuildHandTask) PointAtBuildButton();
        OpenBuildPanel(*building);
        break;
    }
    case kEquipment:
        // Target names a kind of equipment here. When every piece of that kind has reached the
        // task's level, nothing happens.
        if (GF::Equipment* equipment = FirstBelowLevel(*map, task.Target, task.Level))
            if (GF::Building* holder = equipment->m_Building.get()) LeadToEquipment(task, *equipment, *holder);
        break;
    case kStaff: {
        // Staff tasks name the building in Eid and the staff type in Target, whereas build tasks
        // name the building in Target.
        GF::Building* holder = map->FindBuilding(task.Eid);
        if (!holder) return;
        if (GF::Equipment* post = FreeStaffPost(*holder, task.Target)) LeadToStaffPost(*post, *holder);
        break;
    }
    case kStudents:
        // The task's own target is not consulted; all student tasks lead to this one building.
        if (GF::Building* desk = map->FindBuilding("M1baomingchu")) MoveCameraTo(*desk);
        break;
    case kMiniGame:
        OpenMiniGameHub();
        break;
    default:
        break;
    }
}

bool TaskGuide::PlaceReady(const GF::Building* building)
{
    // A null building counts as not built, so callers may pass a failed lookup straight in.
    if (building && building->Level >= 1) return true;
    if (UIToast* toast = UIToast::Instance.get()) toast->ShowToast("93032");
    return false;
}

bool TaskGuide::EquipmentPlaceReady(std::string_view kind)
{
    const GF::Map* map = GF::Map::Instance.get();
    if (!map) return false;
    const std::vector<GF::Equipment*> equipments = map->GetEquipments(kind);
    // A kind the map does not have at all answers true without a toast, unlike a staff building
    // that is not found.
    if (equipments.empty()) return true;
    // Only the first piece's building is checked, even if others of the kind stand elsewhere.
    return PlaceReady(equipments.front()->m_Building.get());
}

bool TaskGuide::StaffPlaceReady(std::string_view staffBuilding)
{
    const GF::Map* map = GF::Map::Instance.get();
    if (!map) return false;
    return PlaceReady(map->FindBuilding(staffBuilding));
}

// Takes the first match in the map's order, not the lowest: for levels 3, 2, 1 and a wanted level
// of 3 it returns the piece at level 2. Null means all have reached the level.
GF::Equipment* TaskGuide::FirstBelowLevel(const GF::Map& map, std::string_view kind, int level)
{
    for (GF::Equipment* equipment : map.GetEquipments(kind))
        if (equipment->Level < level) return equipment;
    return nullptr;
}

GF::Equipment* TaskGuide::FreeStaffPost(const GF::Building& building, std::string_view staffType)
{
    // A post is free when its equipment has no Staff yet; empty entries and equipment without Data
    // are passed over.
    for (const engine::Ref<GF::Equipment>& equipment : building.Equipments)
        if (equipment && !equipment->Staff && equipment->Data && equipment->Data->StaffId() == staffType)
            return equipment.get();
    return nullptr;
}

void TaskGuide::MoveCameraTo(GF::Building& building)
{
    GF::MVC::Facade::getInstance()->SendNotification(
        GF::MVC::MSG::MoveCamera, {GF::MVC::NotificationValue(&building.gameObject()), kCameraSize});
}

void TaskGuide::OpenBuildPanel(GF::Building& building)
{
    MoveCameraTo(building);
    // Held as a Ref because the building may be gone when the delay ends; then no panel opens.
    const engine::Ref<GF::Building> target(building);
    GF::GFUtil::Instance().Delay2Do(kPanelDelay, [target] {
        if (GF::Building* b = target.get()) UIManager::TryOpenUI(EUITYPE::UIBuild, {GF::MVC::NotificationValue(b)});
    });
}

namespace {

// Shows the facility panel with param: on the shown building select is enough; another building's
// panel closes first and the new one opens half a second later.
template <class Select>
void ShowFacilityPanel(GF::Building& holder, const std::vector<GF::MVC::NotificationValue>& param, Select select)
{
    IFacilityPanel* panel = TaskGuide::FacilityPanel();
    // Compares the building objects themselves, so a second building of the same kind still gets
    // its panel reopened.
    if (panel && panel->ShownBuilding() == &holder) {
        select(*panel);
    } else if (panel) {
        panel->Close({});
        // param is copied into the callback, as the caller's vector is a local that ends before
        // the delay does.
        GF::GFUtil::Instance().Delay2Do(TaskGuide::kPanelDelay,
                                        [param] { UIManager::TryOpenUI(EUITYPE::UIEquipmentLevelUp, param); });
    } else {
        UIManager::TryOpenUI(EUITYPE::UIEquipmentLevelUp, param);
    }
}

}  // namespace

void TaskGuide::LeadToEquipment(const GF::TaskData& task, GF::Equipment& equipment, GF::Building& holder)
{
    if (holder.Level < 1) {
        OpenBuildPanel(holder);
        return;
    }
    // The positions matter: the empty third value keeps the task in fourth place, while
    // LeadToStaffPost passes 1 in the third.
    const std::vector<GF::MVC::NotificationValue> param = {GF::MVC::NotificationValue(&holder),
                                                           GF::MVC::NotificationValue(&equipment),
                                                           GF::MVC::NotificationValue(), task};
    // Capturing by reference works because select runs, if at all, before ShowFacilityPanel
    // returns. It must not be moved into the delayed call.
    ShowFacilityPanel(holder, param, [&](IFacilityPanel& panel) { panel.ChoseItem(task, equipment); });
}

void TaskGuide::LeadToStaffPost(GF::Equipment& equipment, GF::Building& holder)
{
    if (holder.Level < 1) {
        OpenBuildPanel(holder);
        return;
    }
    const std::vector<GF::MVC::NotificationValue> param = {GF::MVC::NotificationValue(&holder),
                                                           GF::MVC::NotificationValue(&equipment), 1};
    ShowFacilityPanel(holder, param, [&](IFacilityPanel& panel) { panel.ChoseStaff(equipment); });
}

void TaskGuide::OpenMiniGameHub()
{
    UIManager::TryOpenUI(EUITYPE::UIMiniGame);
    if (GameManager* gm = GameManager::Instance.get()) gm->IsTask = true;
}

IFacilityPanel* TaskGuide::FacilityPanel()
{
    UIManager* ui = UIManager::Instance.get();
    // Null when there is no UI manager, the panel is not there, or it does not implement
    // IFacilityPanel.
    return ui ? dynamic_cast<IFacilityPanel*>(ui->GetUI(EUITYPE::UIEquipmentLevelUp)) : nullptr;
}

void TaskGuide::CloseFacilityPanel()
{
    if (IFacilityPanel* panel = FacilityPanel()) panel->Close({});
}

void TaskGuide::PointAtBuildButton()
{
    // Everything is looked up inside the callback, because the build panel is normally not open
    // yet when this is scheduled.
    GF::GFUtil::Instance().Delay2Do(kHandDelay, [] {
        UIManager* ui = UIManager::Instance.get();
        UIBase* build = ui ? ui->GetUI(EUITYPE::UIBuild) : nullptr;
        engine::GameObject* bg = build ? build->gameObject().find("Bg") : nullptr;
        engine::GameObject* target = bg ? bg->find("btnBuild") : nullptr;
        const auto hand = AssetManager::Instance().LoadAsset<engine::Template>("other", "guide");
        // Only the background and the hand template are required. Without btnBuild the hand still
        // appears, at the template's own place under the background.
        if (!bg || !hand) return;
        engine::GameObject& copy = hand->instantiate(bg->scene(), bg);
        if (target) copy.transform().setPosition(target->transform().position());
    });
}
