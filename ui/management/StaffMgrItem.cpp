/*
 * Shows one building's staffing: a title with the member count, a description and a folding list
 * with a row per post. Init walks the building's equipment once to count posts and members and to
 * clone the item template for each post in use. Later staff messages reach UpdateDate, which
 * recounts through the kept _building reference and rewrites the title alone. OnClick folds the
 * list and has the surrounding layout recomputed.
 */
#include "ui/management/StaffMgrItem.h"

#include "data/DRBuilding.h"
#include "data/DREquipment.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/MSG.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/SchoolTables.h"
#include "ui/management/StaffItem.h"

#include <fmt/format.h>

namespace {

// Missing building data or a list shorter than index gives an empty string, so the titles can be
// built without a check of their own.
std::string DesText(const GF::Building& building, std::size_t index)
{
    if (!building.Data || index >= building.Data->Des().size()) return {};
    return GF::SchoolTables::Text(building.Data->Des()[index]);
}

// A StaffId of "0" marks equipment that takes no staff; equipment without a data row counts the
// same.
bool PostNeedsStaff(const GF::Equipment& e) { return e.Data && e.Data->StaffId() != "0"; }

}  // namespace

void StaffMgrItem::fields(engine::FieldVisitor& v)
{
    ComponentEx::fields(v);
    v.field("imgIcon", imgIcon);
    v.field("txtTitle", txtTitle);
    v.field("txtDes", txtDes);
    v.field("spUp", spUp);
    v.field("spDown", spDown);
    v.field("imgState", imgState);
    v.field("item", item);
    v.field("objStaffPanel", objStaffPanel);
}

void StaffMgrItem::operations(engine::OperationTable<StaffMgrItem>& ops) { ops.add("OnClick", &StaffMgrItem::OnClick); }

std::string StaffMgrItem::FirstTitle(const std::string& text, int cur, int need)
{
    return fmt::format("{} <color=#35ba16>({}/{})</color>", text, cur, need);
}

std::string StaffMgrItem::UpdatedTitle(const std::string& text, int cur, int total)
{
    return fmt::format("{} <color=#35ba16><size=22>({}/{})</size></color>", text, cur, total);
}

// Rows are added and none removed, so call this once per card. With three staffed posts at levels
// 0, 1 and 2, totalCount is 3 and needCount is 2: two rows appear and the title reads out of 2.
void StaffMgrItem::Init(GF::Building& building)
{
    _building = &building;
    totalCount = needCount = curCount = 0;
    if (imgIcon && building.Data)
        if (auto icon = AssetManager::Instance().LoadAsset<engine::Sprite>("staffmarketicon", building.Data->Name())) imgIcon->setSprite(icon);
    for (const auto& ref : building.Equipments) {
        GF::Equipment* e = ref.get();
        if (!e) continue;
        if (PostNeedsStaff(*e)) {
            ++totalCount;
            if (e->Level > 0) {
                ++needCount;
                if (item && objStaffPanel) {
                    engine::GameObject& copy = gameObject().scene().instantiate(item->gameObject(), objStaffPanel.get());
                    copy.setActive(true);
                    if (StaffItem* slot = copy.getComponent<StaffItem>())
                        slot->Init(StaffItem::StoredRecord(e->GUID), building.GUID, e->GUID);
                }
            }
        }
        // Stands outside the post test: whoever is attached to a piece of equipment counts,
        // whatever its level or StaffId.
        if (e->Staff.get()) ++curCount;
    }
    if (txtTitle) txtTitle->setText(FirstTitle(DesText(building, 2), curCount, needCount));
    if (txtDes) txtDes->setText(DesText(building, 3));
    // The picture OnClick pairs with a hidden list; the panel's own active state is not touched
    // here.
    if (imgState) imgState->setSprite(spDown);
}

// The total here includes level 0 posts, unlike the title from Init: for posts at levels 0, 1 and
// 2 with one member it shows (1/3). needCount keeps its value from Init.
void StaffMgrItem::UpdateDate()
{
    GF::Building* building = _building.get();
    if (!building) return;
    totalCount = curCount = 0;
    for (const auto& ref : building->Equipments) {
        const GF::Equipment* e = ref.get();
        if (!e) continue;
        if (PostNeedsStaff(*e)) ++totalCount;
        if (e->Staff.get()) ++curCount;
    }
    if (txtTitle) txtTitle->setText(UpdatedTitle(DesText(*building, 0), curCount, totalCount));
}

void StaffMgrItem::OnClick()
{
    if (!objStaffPanel) return;
    // Read before the switch, so below shown means the state the click has just ended.
    const bool shown = objStaffPanel->activeSelf();
    objStaffPanel->setActive(!shown);
    if (imgState) imgState->setSprite(shown ? spDown : spUp);
    // Folding changes this card's height, so the parent's layout is rebuilt at once to move its
    // neighbours.
    if (engine::GameObject* list = gameObject().parent())
        if (auto* rect = list->getComponent<engine::RectTransform>()) engine::LayoutGroup::rebuildImmediate(*rect);
}

std::vector<std::string> StaffMgrItem::ListNotificationInterests() { return {GF::MVC::MSG::UpdateStaffInfo}; }

// The message is not examined, because UpdateStaffInfo is the sole one this card asks for.
void StaffMgrItem::HandleNotification(GF::MVC::INotification&) { UpdateDate(); }
