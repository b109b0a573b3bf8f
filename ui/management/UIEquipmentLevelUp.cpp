/*
 * Drives the panel of one facility: equipment cells with a detail area and a level-up button, and
 * a staff tab. Init makes a cell per piece and selects one; a selection ends in
 * OnEquipmentItemClick, which stores curEquipment, and RefreshButton and OnLevelUpClick find the
 * piece again through Selected. A level-up changes the piece first, then RefreshUIData redraws
 * from it, and an active task moves the selection on. The staffs list, filled by Init and by first
 * purchases, feeds the staff rows and the lower-star mark. Several steps rely on a toggle that is
 * already on raising no event.
 */
#include "ui/management/UIEquipmentLevelUp.h"

#include "data/BigTaskData.h"
#include "data/DRBuilding.h"
#include "data/DREquipment.h"
#include "data/DataManager.h"
#include "data/JsonRecord.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Staff.h"
#include "stations/cars/Moto_Moto.h"
#include "stations/cars/SubjectTwo_Car.h"
#include "stations/grounds/Machine.h"
#include "ui/kit/MoneyShortfall.h"
#include "ui/kit/PriceButton.h"
#include "ui/main/UIMain.h"
#include "ui/main/UIToast.h"
#include "ui/management/EquipmentItem.h"
#include "ui/management/FacilityIcons.h"
#include "ui/management/IStaffTabRow.h"

#include <algorithm>
#include <cmath>

namespace {

using MSG = GF::MVC::MSG;

// Both distances are relative moves: the body goes up 780 units on entry and down 730 on closing,
// from wherever it stands at the time.
constexpr float kSlideIn = 780.f;
constexpr float kSlideOut = 730.f;
constexpr float kSlideSeconds = 0.25f;
const engine::Color kTabOn{1.f, 1.f, 1.f, 1.f};
const engine::Color kTabOff{202.f / 255.f, 202.f / 255.f, 202.f / 255.f, 1.f};

std::string Localized(std::string_view id)
{
    return MyClient::Localized(id, id);
}

std::string F(float value) { return GF::GFUtil::Instance().FormatCurrency(value, 2); }

// An index past the end gives an empty text, so a data row with too few entries shows a blank
// instead of failing.
std::string DesOf(const std::vector<std::string>& des, std::size_t i) { return i < des.size() ? Localized(des[i]) : std::string(); }

// A property id is used directly as the index into the list. A negative id, one past the end or an
// unset entry gives null, which the callers accept.
engine::Text* TextAt(const std::vector<engine::Ref<engine::Text>>& texts, int id)
{
    return id >= 0 && static_cast<std::size_t>(id) < texts.size() ? texts[static_cast<std::size_t>(id)].get() : nullptr;
}

// Each property text sits two levels below its row object.
void ShowRow(engine::Text* text, bool shown)
{
    engine::Transform* parent = text ? text->transform().parent() : nullptr;
    engine::Transform* row = parent ? parent->parent() : nullptr;
    if (row) row->gameObject().setActive(shown);
}

void SetLabelColour(engine::Toggle* toggle, const engine::Color& colour)
{
    if (!toggle) return;
    if (engine::Text* label = toggle->gameObject().getComponentInChildren<engine::Text>(true)) label->setColor(colour);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

GameManager* Manager() { return GameManager::Instance.get(); }

// Without a game manager the count is 0, so nobody with 0 or more stars is marked as below the
// school.
int Stars()
{
    const GameManager* gm = Manager();
    return gm ? gm->GetStarCount() : 0;
}

// Reads the person stored for a post under its id plus "CurStaff"; a post "A1" is kept under
// "A1CurStaff". A missing key is the normal empty post and stays silent, while an unreadable
// record is logged. Both return nothing.
std::optional<GF::StaffData> StoredStaff(const std::string& guid)
{
    const engine::Prefs& prefs = engine::Platform::current().prefs();
    const std::string key = guid + "CurStaff";
    if (!prefs.hasKey(key)) return std::nullopt;
    std::string error;
    std::optional<GF::StaffData> record = GF::JsonRecord::Parse<GF::StaffData>(prefs.getString(key), &error);
    if (!record) MyDebug::LogError("stored staff " + key + " unreadable, shown as an empty post: " + error);
    return record;
}

// Clears the copies and keeps child 0, which must be the template. It counts down so that a
// removal does not shift the children still to come: four children lose 3, 2 and 1. With one child
// or none the loop does not start.
void DestroyChildrenAfterFirst(engine::GameObject* templateObject)
{
    engine::Transform* parent = templateObject ? templateObject->transform().parent() : nullptr;
    if (!parent) return;
    engine::GameObject& holder = parent->gameObject();
    for (std::size_t i = holder.childCount(); i-- > 1;) holder.scene().destroyImmediate(*holder.child(i));
}

}  // namespace

void IconInfo::fields(engine::FieldVisitor& v)
{
    v.field("IconColor", IconColor);
    v.field("NameColor", NameColor);
    v.field("DesColor", DesColor);
    v.field("IconProgress", IconProgress);
}

// These strings are the keys the template's values are bound by, so a key has to keep its spelling
// even where it looks odd, as in "txtSatffName".
void UIEquipmentLevelUp::fields(engine::FieldVisitor& v)
{
    UIBase::fields(v);
    v.field("transBg", transBg);
    v.field("btnClose", btnClose);
    v.field("txtBuildingName", txtBuildingName);
    v.field("imgProgress", imgProgress);
    v.field("txtProgress", txtProgress);
    v.field("txtBuildingProperty", txtBuildingProperty);
    v.field("tlgEquipment", tlgEquipment);
    v.field("tlgStaff", tlgStaff);
    v.field("objEquipmentPanel", objEquipmentPanel);
    v.field("objStaffPanel", objStaffPanel);
    v.field("imgIcon", imgIcon);
    v.field("txtEquipmentName", txtEquipmentName);
    v.field("txtEquipmentDes", txtEquipmentDes);
    v.field("btnLevelUp", btnLevelUp);
    v.field("spLevelUpGray", spLevelUpGray);
    v.field("spLevelLock", spLevelLock);
    v.field("spLevelUp", spLevelUp);
    v.field("objLevelComplete", objLevelComplete);
    v.field("objHasStaff", objHasStaff);
    v.field("txtLevelUp", txtLevelUp);
    v.field("txtCost", txtCost);
    v.field("txtEquipmentProperty", txtEquipmentProperty);
    v.field("m_EquipmentItem", m_EquipmentItem);
    v.field("rectConnect", rectConnect);
    v.field("objStaffItem", objStaffItem);
    v.field("staffIcon", staffIcon);
    v.field("txtSatffName", txtSatffName);
    v.field("tlgStaffStar", tlgStaffStar);
    v.field("objStaffBuff", objStaffBuff);
    v.field("btnChangeStaff", btnChangeStaff);
    v.field("objHas", objHas);
    v.field("objNo", objNo);
    v.field("objStaffShadow", objStaffShadow);
    v.field("objItemTips", objItemTips);
    v.field("objStaffTips", objStaffTips);
    v.field("imgPicBg", imgPicBg);
    v.field("sp5Star", sp5Star);
    v.field("spNo5Star", spNo5Star);
    v.field("objStarEft", objStarEft);
    v.field("IconInfos", IconInfos);
    v.field("imgIconProgress", imgIconProgress);
}

// ---- set-up -------------------------------------------------------------------------------

void UIEquipmentLevelUp::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    // The parameters go by position: the building, then the piece to select, then a value whose
    // mere presence opens the staff tab, then a task to guide. A fourth parameter takes precedence
    // over the third.
    UIBase::Init(param);
    // Each listener is stored with the widget it belongs to, so OnExit can remove them all in one
    // loop.
    if (btnClose) m_listeners.emplace_back(btnClose, btnClose->onClick().addListener(*this, [this] { OnCloseClick(); }));
    if (btnLevelUp)
        m_listeners.emplace_back(btnLevelUp, btnLevelUp->onClick().addListener(*this, [this] { OnLevelUpClick(); }));
    if (tlgEquipment)
        m_listeners.emplace_back(tlgEquipment,
                                 tlgEquipment->onValueChanged().addListener(*this, [this](bool on) { OnEquipmentClick(on); }));
    if (tlgStaff)
        m_listeners.emplace_back(tlgStaff, tlgStaff->onValueChanged().addListener(*this, [this](bool on) { OnStaffClick(on); }));

    building = param.empty() ? nullptr : param[0].tryGet<GF::Building>();
    GF::Building* shown = building.get();
    if (!shown || !shown->Data) {
        MyDebug::LogError("facility panel opened without a building");
        return;
    }
    const GF::DRBuilding& row = *shown->Data;
    if (txtBuildingName) {
        engine::GameObject& name = txtBuildingName->gameObject();
        if (name.childCount() > 0)
            name.child(0)->setActive(row.Id() == 1 && engine::Platform::current().prefs().hasKey("Superise01"));
        txtBuildingName->setText(DesOf(row.Des(), 0));
    }
    // Has to be set before a cell is selected, because the selection calls FocusCamera, which
    // reads it. The test is for a part of the name, so "M1kemu2" matches.
    isSubject = row.Name().find("kemu2") != std::string::npos || row.Name().find("changdi") != std::string::npos;

    engine::GameObject* cellTemplate = m_EquipmentItem ? &m_EquipmentItem->gameObject() : nullptr;
    engine::Transform* cellParent = cellTemplate ? cellTemplate->transform().parent() : nullptr;
    engine::ToggleGroup* group = cellParent ? cellParent->gameObject().getComponent<engine::ToggleGroup>() : nullptr;
    for (const engine::Ref<GF::Equipment>& ref : shown->Equipments) {
        GF::Equipment* piece = ref.get();
        // A piece without a data row is left out altogether: it gets no cell, no index and no
        // share in the progress.
        if (!piece || !piece->Data) continue;
        // These two sums give the bar after a level-up. Pieces at 3 of 10 and 5 of 10 add up to 8
        // of 20, a fill of 0.4.
        totalProgress += static_cast<float>(piece->LevelCount());
        curProgress += static_cast<float>(piece->Level);
        engine::Ref<EquipmentItem> cell;
        if (cellTemplate && cellParent) {
            engine::GameObject& copy = gameObject().scene().instantiate(*cellTemplate, &cellParent->gameObject());
            copy.setName(piece->GUID);  // scripts and guides find a cell by its piece
            copy.setActive(true);
            cell = copy.getComponent<EquipmentItem>();
        }
        if (EquipmentItem* item = cell.get()) {
            item->Init(totalIndex, *piece, [this](int index, EquipmentItem& c) { OnEquipmentItemClick(index, c); });
            // Cells share the group found on their parent, so that switching one on can switch the
            // previous one off.
            if (group && item->toggle) item->toggle->setGroup(group);
        }
        // The pair is stored even when no cell could be made, so the cell side may be null and
        // lookups have to allow for it.
        _dicEquipments.emplace_back(cell, ref);
        // A post joins the staff tab once its piece is bought; a piece still at level 0 is added
        // by OnLevelUpClick when it is first paid for.
        if (piece->Level > 0 && piece->NeedsStaff()) staffs.push_back(ref);
        ++totalIndex;
    }
    // Turns the running number into the index of the last cell: 12 cells numbered from 0 leave 11.
    // ScrollTarget receives this value as its count.
    --totalIndex;

    RefreshStaffTips();
    if (objHasStaff) objHasStaff->setActive(row.NeedStaff() == 1);
    const float progress = shown->GetProgress();
    if (imgProgress) imgProgress->setFillAmount(progress);
    // The cast cuts off the fraction, so 0.456 is shown as 45%.
    if (txtProgress) txtProgress->setText(std::to_string(static_cast<int>(progress * 100.f)) + "%");
    ShowBuildingProperties();

    // Guidance belongs to the opening that asked for it: a panel opened without a task never
    // follows the task of an earlier one.
    taskData.reset();
    GF::Equipment* chosen = param.size() > 1 ? param[1].tryGet<GF::Equipment>() : nullptr;
    // An opening for a task selects and marks the piece and then returns, so the third parameter
    // does not open the staff tab here. A big task is turned into a TaskData, which leaves the
    // later steps one type to follow. A fourth value of another type sets no task, yet the piece
    // is still marked.
    if (param.size() > 3) {
        if (const GF::TaskData* task = param[3].tryGet<GF::TaskData>())
            taskData = *task;
        else if (const GF::BigTaskData* big = param[3].tryGet<GF::BigTaskData>())
            taskData = GF::TaskData(*big);
        defaultEquipment = chosen;
        if (chosen) SelectCell(*chosen, true);
        return;
    }
    if (chosen) {
        defaultEquipment = chosen;
        SelectCell(*chosen, false);
    } else if (!_dicEquipments.empty() && _dicEquipments.front().second) {
        // Opened on the building alone: the first cell is the selection.
        SelectCell(*_dicEquipments.front().second, false);
    }
    // Any third parameter opens the staff tab, whether or not a post was named (the tutorial
    // opens it with none).
    if (param.size() > 2 && tlgStaff) {
        // Switching on a toggle that is already on raises no event, so in that case the handler is
        // called directly to build the rows.
        if (tlgStaff->isOn())
            OnStaffClick(true);
        else
            tlgStaff->setIsOn(true);
    }
}

void UIEquipmentLevelUp::OnEnter()
{
    UIBase::OnEnter();
    if (engine::GameObject* body = transBg.get())
        engine::TransformTweens::localMoveBy(*body, {0.f, kSlideIn, 0.f}, kSlideSeconds)
            .setEase(engine::Ease::Linear)
            .setClock(engine::TweenTime::Real);
    // Close sends the same message with false, so whoever listens sees the opening and the closing
    // as a pair.
    SendNotification(MSG::ShowLevelUpPanel, true);
}

// The stored owners are plain objects, and the cast decides which event a listener id belongs to.
// For an owner that has gone both casts fail and its entry is simply dropped.
void UIEquipmentLevelUp::OnExit()
{
    UIBase::OnExit();
    for (const auto& [owner, id] : m_listeners) {
        engine::Object* object = owner.get();
        if (auto* button = dynamic_cast<engine::Button*>(object))
            button->onClick().removeListener(id);
        else if (auto* toggle = dynamic_cast<engine::Toggle*>(object))
            toggle->onValueChanged().removeListener(id);
    }
    m_listeners.clear();
    SendNotification(MSG::ResetTaskPos);
}

// Writes the plain building totals for the ids in the building's own row. Id 5 is the income, read
// from Gain and shown per minute; the other ids come from GetProperty.
void UIEquipmentLevelUp::ShowBuildingProperties()
{
    GF::Building* shown = building.get();
    if (!shown || !shown->Data) return;
    for (int id : shown->Data->Property()) {
        engine::Text* text = TextAt(txtBuildingProperty, id);
        if (!text) continue;
        text->setText(id == 5 ? F(shown->Gain) + "/min" : F(static_cast<float>(shown->GetProperty(id))));
        ShowRow(text, true);
    }
}

// ---- re-targeting -------------------------------------------------------------------------

EquipmentItem* UIEquipmentLevelUp::CellOf(const GF::Equipment& equipment) const
{
    // Compares addresses, so the argument has to be the very piece held by the building. A piece
    // Init skipped, or one of another building, gives null.
    for (const auto& [cell, piece] : _dicEquipments)
        if (piece.get() == &equipment) return cell.get();
    return nullptr;
}

// Goes from the current cell back to its piece through this panel's own pairs, so a cell that is
// not among them counts as no selection.
GF::Equipment* UIEquipmentLevelUp::Selected() const
{
    EquipmentItem* cell = curEquipment.get();
    if (!cell) return nullptr;
    for (const auto& [c, piece] : _dicEquipments)
        if (c.get() == cell) return piece.get();
    return nullptr;  // a cell of an earlier panel
}

// Switching the toggle on is expected to come back through the callback given to the cell in Init.
// A cell that is already on, or has no toggle, reports nothing, so the click handler is called
// directly.
void UIEquipmentLevelUp::SelectCell(GF::Equipment& equipment, bool mark)
{
    EquipmentItem* cell = CellOf(equipment);
    if (!cell) return;
    if (cell->toggle && !cell->toggle->isOn())
        cell->toggle->setIsOn(true);
    else
        OnEquipmentItemClick(cell->index, *cell);
    // Comes after the selection, when curEquipment is already this cell; OnItemClick later clears
    // the mark through curEquipment.
    if (mark) cell->Auto(true);
}

void UIEquipmentLevelUp::ChoseItem(const GF::TaskData& task, GF::Equipment& equipment)
{
    // Must come first: it clears the earlier task and the mark on the cell still selected, and
    // would wipe the new task if it ran after the assignment below.
    OnItemClick();
    if (tlgEquipment && !tlgEquipment->isOn()) tlgEquipment->setIsOn(true);
    taskData = task;
    defaultEquipment = &equipment;
    SelectCell(equipment, true);
}

void UIEquipmentLevelUp::ChoseItem(const GF::BigTaskData& task, GF::Equipment& equipment) { ChoseItem(GF::TaskData(task), equipment); }

// Ends the guidance by dropping the task and taking the mark off the current cell; the selection
// itself stays.
void UIEquipmentLevelUp::OnItemClick()
{
    taskData.reset();
    if (EquipmentItem* cell = curEquipment.get()) cell->Auto(false);
}

// ---- closing ------------------------------------------------------------------------------

void UIEquipmentLevelUp::OnCloseClick()
{
    // The main screen is looked up when the callback runs, after the slide, and is skipped if it
    // is not there.
    Close([] {
        if (UIManager* ui = UIManager::Instance.get())
            if (auto* main = dynamic_cast<UIMain*>(ui->GetUI(EUITYPE::UIMain))) main->ShowAdsTips();
    });
}

void UIEquipmentLevelUp::Close(std::function<void()> whenGone)
{
    // Sent ahead of the BeginClose test, so a call that BeginClose turns down still releases the
    // camera but does nothing else.
    SendNotification(MSG::ResetCamera);
    if (!BeginClose()) return;
    // Needs the selection and the panel's pairs, so it runs now and not in the finish callback.
    if (GF::Equipment* piece = Selected()) piece->OnFocus(false);
    const engine::Ref<UIEquipmentLevelUp> self(*this);
    // Runs when the slide ends. The panel may have gone by then, hence the Ref; whenGone is called
    // either way.
    auto finish = [self, whenGone = std::move(whenGone)] {
        if (UIEquipmentLevelUp* panel = self.get())
            if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(engine::Ref<UIBase>(*panel));
        if (whenGone) whenGone();
    };
    // Without a body to slide, a delay of the same length takes its place, so the panel is still
    // removed and whenGone still runs later and not inside this call.
    if (engine::GameObject* body = transBg.get())
        engine::TransformTweens::localMoveBy(*body, {0.f, -kSlideOut, 0.f}, kSlideSeconds)
            .setEase(engine::Ease::Linear)
            .setClock(engine::TweenTime::Real)
            .onComplete(std::move(finish));
    else
        engine::TweenManager::current().delayedCall(kSlideSeconds, std::move(finish));
    SendNotification(MSG::ShowLevelUpPanel, false);
}

// ---- tabs ---------------------------------------------------------------------------------

void UIEquipmentLevelUp::SetTabColours(bool equipmentTab)
{
    SetLabelColour(tlgEquipment.get(), equipmentTab ? kTabOn : kTabOff);
    SetLabelColour(tlgStaff.get(), equipmentTab ? kTabOff : kTabOn);
}

// The event for switching off is ignored, because the tab that goes on sets both panels and both
// label colours.
void UIEquipmentLevelUp::OnEquipmentClick(bool on)
{
    if (!on) return;
    SetShown(objEquipmentPanel, true);
    SetShown(objStaffPanel, false);
    SetTabColours(true);
}

// ---- selection ----------------------------------------------------------------------------

float UIEquipmentLevelUp::ScrollTarget(int index, int count)
{
    // A stepped table instead of a computed position; the first test that fits decides. Index 12
    // gives 37.5 with a count of 14 and 100 with a count of 18; index 18 gives 180 with a count of
    // 20. An index below 6, a count below 11 or an index above 25 gives 0.
    if (index < 6 || count < 11) return 0.f;
    if (index <= 10) return count <= 15 ? 25.f : 50.f;
    if (index <= 15) return count <= 15 ? 37.5f : 100.f;
    if (index <= 20) return count <= 20 ? 180.f : 235.f;
    if (index <= 25) return 325.f;
    return 0.f;
}

// Zero counts as a gain and prints "+0"; a negative step brings its own minus sign.
std::string UIEquipmentLevelUp::StepText(int step)
{
    // A whole-number step is printed as it is: no rounding can change it.
    return step >= 0 ? "+" + std::to_string(step) : std::to_string(step);
}

// Picks what the camera looks at and the size sent with it. Outside a subject ground that is the
// piece itself at 25. On one, the first component found decides, and its objBody, if set, replaces
// the piece; a piece with none of the three components gets 65 when the building's name contains
// "kemu2", otherwise 25.
void UIEquipmentLevelUp::FocusCamera(GF::Equipment& equipment)
{
    engine::GameObject* target = &equipment.gameObject();
    int size = 25;
    if (isSubject) {
        engine::GameObject& own = equipment.gameObject();
        // The conditional yields a temporary string, which the reference keeps alive until the end
        // of this block.
        const std::string& name = building && building->Data ? building->Data->Name() : std::string();
        if (auto* car = own.getComponent<SubjectTwo_Car>()) {
            if (car->objBody) target = car->objBody.get();
            size = 30;
        } else if (auto* moto = own.getComponent<Moto_Moto>()) {
            if (moto->objBody) target = moto->objBody.get();
            size = 25;
        } else if (auto* machine = own.getComponent<Machine>()) {
            if (machine->objBody) target = machine->objBody.get();
            size = 35;
        } else if (name.find("kemu2") != std::string::npos) {
            size = 65;
        }
    }
    SendNotification(MSG::FocusObj, std::vector<GF::MVC::NotificationValue>{GF::MVC::NotificationValue(target), size});
}

void UIEquipmentLevelUp::ShowEquipmentName(const GF::Equipment& equipment)
{
    if (!txtEquipmentName || !equipment.Data) return;
    // A piece not bought yet has level 0 but is named as LV.1, the level the purchase would give.
    txtEquipmentName->setText(DesOf(equipment.Data->Des(), 0) + " LV." + std::to_string(std::max(1, equipment.Level)));
}

// Makes a cell the selection and redraws the whole detail area. The order matters: the old piece
// loses focus while curEquipment still points to it, curEquipment changes next, and the drawing
// steps after that rely on the new value.
void UIEquipmentLevelUp::OnEquipmentItemClick(int index, EquipmentItem& cell)
{
    if (rectConnect)
        engine::UiTweens::anchoredPositionAxis(*rectConnect, engine::Axis::Y, ScrollTarget(index, totalIndex), 0.1f)
            .setClock(engine::TweenTime::Game);
    // Skipped when the same cell is chosen again, so the piece does not lose its focus in between.
    if (GF::Equipment* previous = Selected(); previous && curEquipment.get() != &cell) previous->OnFocus(false);
    curEquipment = &cell;
    GF::Equipment* piece = cell.equipment.get();
    if (!piece || !piece->Data) return;
    FocusCamera(*piece);

    const GF::DREquipment& data = *piece->Data;
    // At least 1, so a piece without levels does not divide by zero below.
    const int levels = std::max(1, piece->LevelCount());
    if (imgIconProgress) imgIconProgress->setFillAmount(static_cast<float>(piece->Level) / static_cast<float>(levels));
    if (imgIcon) FacilityIcons::Show(*imgIcon, "icon", data.Name());
    ShowEquipmentName(*piece);
    if (txtEquipmentDes) txtEquipmentDes->setText(DesOf(data.Des(), 1));

    // Hides all property rows first; ShowPreview shows again those the new piece has. Without
    // this, rows of the previous piece would stay visible.
    for (const engine::Ref<engine::Text>& text : txtEquipmentProperty) ShowRow(text.get(), false);
    // The previous piece's preview added its step to the building totals; writing the plain values
    // again removes it, even for properties the new piece lacks.
    ShowBuildingProperties();

    // A piece at its last level has no next price, so its kind is taken from GetCostBack. The
    // kinds start at 1 and the list at 0, so kind 1 uses entry 0. A kind outside the list leaves
    // the colours of the previous selection.
    const int type = (piece->IsMaxLevel ? piece->GetCostBack() : piece->GetCost()).Type;
    if (type >= 1 && static_cast<std::size_t>(type) <= IconInfos.size()) {
        const IconInfo& info = IconInfos[static_cast<std::size_t>(type - 1)];
        if (imgIcon) imgIcon->setColor(info.IconColor);
        if (txtEquipmentName) txtEquipmentName->setColor(info.NameColor);
        if (txtEquipmentDes) txtEquipmentDes->setColor(info.DesColor);
        if (imgIconProgress && info.IconProgress) imgIconProgress->setSprite(info.IconProgress);
    }
    if (txtEquipmentName && txtEquipmentName->gameObject().childCount() > 0)
        txtEquipmentName->gameObject().child(0)->setActive(type == 2);

    // A finished piece leaves here: it gets no button, no price and no OnFocus(true), just its
    // final values and the completion mark.
    if (piece->IsMaxLevel) {
        if (btnLevelUp) btnLevelUp->gameObject().setActive(false);
        SetShown(objLevelComplete, true);
        ShowPreview(*piece, false);
        return;
    }
    // Level 0 uses the text for a first purchase, a higher level the one for an upgrade;
    // OnLevelUpClick changes to the second as soon as the first purchase is paid.
    if (txtLevelUp) txtLevelUp->setText(Localized(piece->Level > 0 ? "90019" : "92022"));
    RefreshButton();
    piece->OnFocus(true);
    if (btnLevelUp) btnLevelUp->gameObject().setActive(true);
    SetShown(objLevelComplete, false);
    ShowPreview(*piece, false);
    if (txtCost) txtCost->setText(F(static_cast<float>(piece->GetCost().Value)));
    // Has to follow the line above: a locked piece cannot be bought yet, so the price just written
    // is blanked again.
    if (cell.IsLock() && txtCost) txtCost->setText("");
}

// The value of level n is stored at index n - 1. At level 3 the piece shows index 2 and the step
// to index 3: values of 100 and 130 print as 100 followed by a coloured +30. At level 0 the whole
// first value is the step. stepAsCurrency changes the format of the piece's own line; the building
// total keeps the plain number.
void UIEquipmentLevelUp::ShowPreview(const GF::Equipment& equipment, bool stepAsCurrency)
{
    GF::Building* shown = building.get();
    if (!equipment.Data || !shown) return;
    const int level = equipment.Level;
    for (int id : equipment.Data->PropertyId()) {
        engine::Text* line = TextAt(txtEquipmentProperty, id);
        engine::Text* total = TextAt(txtBuildingProperty, id);
        ShowRow(line, true);
        const std::string buildingValue = F(static_cast<float>(shown->GetProperty(id)));
        // Index level would lie past the last value here, so a finished piece prints its current
        // value with no step.
        if (equipment.IsMaxLevel) {
            if (line) line->setText(F(static_cast<float>(equipment.GetProperty(id, level - 1))));
            if (total) total->setText(id == 5 ? F(shown->Gain) + "/min" : buildingValue);
            continue;
        }
        int step = 0;
        if (level <= 0) {
            step = equipment.GetProperty(id, 0);
            if (line) line->setText("<color=#35ba16>" + F(static_cast<float>(step)) + "</color>");
        } else {
            const int now = equipment.GetProperty(id, level - 1);
            step = equipment.GetProperty(id, level) - now;
            const std::string stepText =
                stepAsCurrency ? (step >= 0 ? "+" : "") + F(static_cast<float>(step)) : StepText(step);
            if (line) line->setText(F(static_cast<float>(now)) + "<color=#35ba16>" + stepText + "</color>");
        }
        // Id 5 shows the building's Gain without a step, while the other totals carry the step the
        // next level would add.
        if (total) total->setText(id == 5 ? F(shown->Gain) + "/min" : buildingValue + "<color=#92e460>" + StepText(step) + "</color>");
    }
}

// Sets the pictures and the price of the level-up button for the current selection. A finished
// piece is left alone, since the callers hide the button for it.
void UIEquipmentLevelUp::RefreshButton()
{
    GF::Equipment* piece = Selected();
    EquipmentItem* cell = curEquipment.get();
    if (!piece || !cell || !btnLevelUp || piece->IsMaxLevel) return;
    PriceButton& price = PriceButton::On(*btnLevelUp);
    const GF::Cost cost = piece->GetCost();
    if (cell->IsLock()) {
        // The lock stands in for both pictures, so the button looks locked whichever of the two
        // PriceButton picks.
        price.SetPictures(spLevelLock.shared(), spLevelLock.shared());
        price.SetPrice(cost.Type == 2 ? PriceButton::Currency::Diamond : PriceButton::Currency::Money, 0.f);
        return;
    }
    // The picture lists hold the money look at 0 and the diamond look at 1.
    const std::size_t i = cost.Type == 2 ? 1 : 0;
    if (cost.Type != 1 && cost.Type != 2) return;
    if (i < spLevelUp.size() && i < spLevelUpGray.size()) price.SetPictures(spLevelUp[i].shared(), spLevelUpGray[i].shared());
    price.SetPrice(cost.Type == 2 ? PriceButton::Currency::Diamond : PriceButton::Currency::Money,
                   static_cast<float>(cost.Value));
}

// ---- level-up -----------------------------------------------------------------------------

void UIEquipmentLevelUp::OnLevelUpClick()
{
    GF::Equipment* piece = Selected();
    EquipmentItem* cell = curEquipment.get();
    if (!piece || !cell || !piece->Data) return;
    // Past the last level there is no next price: nothing to pay and nothing to raise.
    if (piece->IsMaxLevel || piece->Level >= piece->LevelCount()) return;
    // The branch dereferences DependencyEquipment without a test, so it counts on IsLock being
    // true only while that piece exists. The toast names the blocking piece and its slot, and its
    // cell, if it has one, shows its tips.
    if (cell->IsLock()) {
        GF::Equipment& dependency = *piece->DependencyEquipment.get();
        if (EquipmentItem* blocker = CellOf(dependency)) blocker->ShowTips();
        // Slots count from 1 for the player.
        const std::string slot = std::to_string(dependency.m_DefaultEquipmentData.Index + 1);
        const std::string name = dependency.Data ? DesOf(dependency.Data->Des(), 0) : std::string();
        const std::string text = GF::GFUtil::Replaced(GF::GFUtil::Replaced(Localized("220002"), "XX", slot), "YY", name);
        if (UIToast* toast = UIToast::Instance.get()) toast->ShowToast(text, 300.f, false);
        return;
    }
    const GF::Cost cost = piece->GetCost();
    if (cost.Type == 2) {
        // In both payment branches a false result returns before LevelUp, so the piece keeps its
        // level when the price is not covered.
        if (!MoneyShortfall::CoverDiamond(static_cast<float>(cost.Value))) return;
    } else if (cost.Type == 1) {
        if (!MoneyShortfall::CoverMoney(static_cast<float>(cost.Value))) return;
    } else {
        // A price of no known kind is a content fault; a level is never handed out for it.
        MyDebug::LogError("equipment " + piece->GUID + " has no price of a known kind for level " +
                          std::to_string(piece->Level + 1));
        return;
    }

    if (txtLevelUp) txtLevelUp->setText(Localized("90019"));
    // Has to run before LevelUp, while level 0 still tells a first purchase from an upgrade. The
    // search keeps a post from being listed twice.
    if (piece->Level == 0 && piece->NeedsStaff() &&
        std::none_of(staffs.begin(), staffs.end(), [piece](const engine::Ref<GF::Equipment>& e) { return e.get() == piece; }))
        staffs.emplace_back(piece);
    piece->LevelUp();
    const int levels = std::max(1, piece->LevelCount());
    if (imgIconProgress) imgIconProgress->setFillAmount(static_cast<float>(piece->Level) / static_cast<float>(levels));
    // Called right after the one LevelUp, because it adds exactly one level to the panel's
    // progress sum.
    RefreshUIData(*piece);

    // Picks the moving body by the same component order as FocusCamera, but has no fallback:
    // without a body no follow message is sent.
    if (isSubject) {
        engine::GameObject* body = nullptr;
        engine::GameObject& own = piece->gameObject();
        if (auto* car = own.getComponent<SubjectTwo_Car>())
            body = car->objBody.get();
        else if (auto* moto = own.getComponent<Moto_Moto>())
            body = moto->objBody.get();
        else if (auto* machine = own.getComponent<Machine>())
            body = machine->objBody.get();
        if (body) SendNotification(MSG::FollowObj, GF::MVC::NotificationValue(body));
    }
    if (UIToast* toast = UIToast::Instance.get()) toast->ShowLevelUpToast(*piece);

    // Moves the guidance on once this piece has reached the task's level. For a task of two pieces
    // at level 3, the first to reach 3 makes one done, so the next piece of the same name below 3
    // that has a cell is selected and marked. When enough are done the search stops and the
    // selection stays where it is.
    if (taskData && piece->Level >= taskData->Level) {
        cell->Auto(false);
        GF::Building* shown = building.get();
        if (!shown) return;
        const std::string target = taskData->Target;
        const int wanted = taskData->Level;
        const auto done = std::count_if(shown->Equipments.begin(), shown->Equipments.end(), [&](const engine::Ref<GF::Equipment>& e) {
            return e && e->Data && e->Data->Name() == target && e->Level >= wanted;
        });
        if (done >= taskData->Number) return;
        for (const engine::Ref<GF::Equipment>& e : shown->Equipments) {
            GF::Equipment* next = e.get();
            if (!next || !next->Data || next->Data->Name() != target || next->Level >= wanted || !CellOf(*next)) continue;
            defaultEquipment = next;
            SelectCell(*next, true);
            break;
        }
    }
}

void UIEquipmentLevelUp::RefreshUIData(GF::Equipment& equipment)
{
    EquipmentItem* cell = CellOf(equipment);
    if (cell) cell->RefreshData(equipment);
    ShowEquipmentName(equipment);
    // Counts one level per call, so calling this without a level-up would push the bar ahead of
    // the real levels.
    curProgress += 1.f;
    // The bar uses the panel's own sums, while the percentage below asks the building; the test
    // avoids a division by zero.
    if (imgProgress && totalProgress > 0.f) imgProgress->setFillAmount(curProgress / totalProgress);
    if (GF::Building* shown = building.get(); shown && txtProgress)
        txtProgress->setText(std::to_string(static_cast<int>(shown->GetProgress() * 100.f)) + "%");
    if (equipment.IsMaxLevel) {
        if (btnLevelUp) btnLevelUp->gameObject().setActive(false);
        SetShown(objLevelComplete, true);
    } else {
        if (txtCost) txtCost->setText(F(static_cast<float>(equipment.GetCost().Value)));
        RefreshButton();
    }
    // Comes last and draws from the raised level: the step that was on offer is now part of the
    // value, and the following step appears beside it.
    ShowPreview(equipment, true);
}

// ---- staff tab ----------------------------------------------------------------------------

void UIEquipmentLevelUp::RefreshStaffTips()
{
    const int stars = Stars();
    // One person with fewer stars than the school is enough to show the mark; equal stars do not
    // count, and neither do posts without staff.
    const bool lower = std::any_of(staffs.begin(), staffs.end(), [stars](const engine::Ref<GF::Equipment>& e) {
        const GF::Staff* staff = e ? e->Staff.get() : nullptr;
        return staff && staff->SD.Star < stars;
    });
    SetShown(objStaffTips, lower);
}

// Builds the staff rows anew each time the tab is shown, so a change of staff made elsewhere
// appears when the tab is opened again.
void UIEquipmentLevelUp::OnStaffClick(bool on)
{
    if (!on) return;
    SetShown(objEquipmentPanel, false);
    SetShown(objStaffPanel, true);
    SetTabColours(false);
    engine::GameObject* rowTemplate = objStaffItem.get();
    DestroyChildrenAfterFirst(rowTemplate);
    // These are plain pointers into the rows just destroyed, so the list has to be emptied before
    // anything reads it.
    m_staffRows.clear();
    m_staffRowObjects.clear();
    engine::Transform* parent = rowTemplate ? rowTemplate->transform().parent() : nullptr;
    GF::Building* shown = building.get();
    if (!parent || !shown) return;
    for (const engine::Ref<GF::Equipment>& ref : staffs) {
        GF::Equipment* post = ref.get();
        if (!post) continue;
        engine::GameObject& row = gameObject().scene().instantiate(*rowTemplate, &parent->gameObject());
        row.setActive(true);
        m_staffRowObjects.emplace_back(row);
        IStaffTabRow* slot = nullptr;
        // The row is known only by its interface, so its components are tried one by one until one
        // implements it. An object without such a component stays in the list but is left
        // unfilled.
        for (std::size_t i = 0; i < row.componentCount() && !slot; ++i) slot = dynamic_cast<IStaffTabRow*>(row.component(i));
        if (!slot) continue;
        // The person shown comes from the stored record, while the lower-star mark reads the live
        // Staff of the piece.
        slot->InitRow(StoredStaff(post->GUID), shown->GUID, post->GUID,
                      [this](const std::optional<GF::StaffData>& staff, const std::string& bid, const std::string& eid) {
                          OnStaffItemClick(staff, bid, eid);
                      });
        m_staffRows.push_back(slot);
    }
    // Selects the row of the piece the panel was pointed at; with no such piece the rows stay as
    // the template left them.
    GF::Equipment* wanted = defaultEquipment.get();
    if (!wanted) return;
    const std::string eid = wanted->GUID;
    const std::vector<engine::Ref<engine::GameObject>> rows = m_staffRowObjects;
    // The selection waits a moment after the rows are made. The callback holds copies and Refs
    // instead of this, since the tab may be rebuilt or the panel closed in between; rows that have
    // gone are skipped.
    GF::GFUtil::Instance().Delay2Do(0.01f, [rows, eid] {
        for (const engine::Ref<engine::GameObject>& ref : rows) {
            engine::GameObject* row = ref.get();
            if (!row) continue;
            for (std::size_t i = 0; i < row->componentCount(); ++i)
                if (auto* slot = dynamic_cast<IStaffTabRow*>(row->component(i)); slot && slot->RowEID() == eid)
                    if (engine::Toggle* select = slot->RowSelectToggle()) select->setIsOn(true);
        }
    });
}

void UIEquipmentLevelUp::OnStaffItemClick(const std::optional<GF::StaffData>& staff, const std::string& bid,
                                          const std::string& eid)
{
    // A record whose post is "0" stands for nobody.
    const bool hired = staff && staff->EID != "0";
    // Kept for HandleNotification, which compares this person's stars again when the data changes;
    // an empty post is stored as nothing.
    curStaff = hired ? staff : std::nullopt;
    // ChangeStaff opens the market with these two ids, so they are stored for an empty post as
    // well.
    CurBID = bid;
    CurEID = eid;
    SetShown(objHas, hired);
    SetShown(objStaffShadow, hired);
    SetShown(objNo, !hired);
    if (hired) {
        // Star i is lit while i is below the person's count: 3 stars light 0, 1 and 2 and switch
        // the rest off.
        for (std::size_t i = 0; i < tlgStaffStar.size(); ++i)
            if (engine::Toggle* star = tlgStaffStar[i].get()) star->setIsOn(static_cast<int>(i) < staff->Star);
        if (txtSatffName) txtSatffName->setText(staff->Name);
        if (staffIcon) FacilityIcons::Show(*staffIcon, "stafficon", staff->ObjName);
        if (engine::GameObject* buffTemplate = objStaffBuff.get()) {
            // Removes the previous person's buff rows first, otherwise the lists of two people
            // would pile up. The template has to be the first child to survive.
            DestroyChildrenAfterFirst(buffTemplate);
            if (engine::Transform* parent = buffTemplate->transform().parent())
                for (const GF::Buff& buff : staff->Buffs) {
                    engine::GameObject& row = gameObject().scene().instantiate(*buffTemplate, &parent->gameObject());
                    row.setActive(true);
                    if (engine::Text* text = row.getComponentInChildren<engine::Text>(true)) text->setText(buff.Des);
                }
        }
        SetShown(objItemTips, staff->Star < Stars());
        const bool five = staff->Star == 5;
        // When the wanted picture is not set, the background keeps the one it had.
        if (imgPicBg && (five ? sp5Star : spNo5Star)) imgPicBg->setSprite(five ? sp5Star : spNo5Star);
        SetShown(objStarEft, five);
    } else {
        if (staffIcon) FacilityIcons::Show(*staffIcon, "stafficon", "wuyuangong");
        if (imgPicBg && spNo5Star) imgPicBg->setSprite(spNo5Star);
        SetShown(objStarEft, false);
    }
    RefreshStaffTips();
}

void UIEquipmentLevelUp::operations(engine::OperationTable<UIEquipmentLevelUp>& ops)
{
    // Makes ChangeStaff callable by name through the table; Init adds no listener for it.
    ops.add("ChangeStaff", &UIEquipmentLevelUp::ChangeStaff);
}

void UIEquipmentLevelUp::ChangeStaff()
{
    // The market is always for one post: without a selected post there is nothing to open.
    if (CurEID.empty()) return;
    UIManager::TryOpenUI(EUITYPE::UIStaffMarket, {CurBID, CurEID});
}

// Points the open panel at a piece's post. The piece must be stored as the default before the
// staff tab is rebuilt, because OnStaffClick reads it to choose the row. OnItemClick first ends
// any task guidance.
void UIEquipmentLevelUp::ChoseStaff(GF::Equipment& equipment)
{
    OnItemClick();
    defaultEquipment = &equipment;
    SelectCell(equipment, false);
    if (!tlgStaff) return;
    if (tlgStaff->isOn())
        OnStaffClick(true);
    else
        tlgStaff->setIsOn(true);
}

// ---- notifications ------------------------------------------------------------------------

std::vector<std::string> UIEquipmentLevelUp::ListNotificationInterests() { return {MSG::MiniGame, MSG::ChangeData}; }

void UIEquipmentLevelUp::HandleNotification(GF::MVC::INotification& notification)
{
    if (notification.Name() == MSG::MiniGame) {
        // A message without a bool counts as not running, so the panel is shown.
        const bool* running = notification.Body().tryGet<bool>();
        const float scale = running && *running ? 0.f : 1.f;
        // The panel is hidden by scaling it to nothing instead of being switched off or closed, so
        // its selection, rows and listeners are still there when the scale returns to 1.
        transform().setLocalScale({scale, scale, scale});
        return;
    }
    // Stars change with the school's data: the lower-star marks follow at once.
    RefreshStaffTips();
    if (curStaff) SetShown(objItemTips, curStaff->Star < Stars());
}
