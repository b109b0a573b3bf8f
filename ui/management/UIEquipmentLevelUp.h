#pragma once

#include "data/TaskData.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/core/Math.h"
#include "engine/core/OperationTable.h"
#include "framework/ui/UIBase.h"
#include "simulation/facility/StaffData.h"
#include "ui/main/IFacilityPanel.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine
namespace GF {
class BigTaskData;
class Building;
class Equipment;
}  // namespace GF
class EquipmentItem;
class IStaffTabRow;

// Colours of the detail area by the price's kind.
struct IconInfo {
    engine::Color IconColor{1.f, 1.f, 1.f, 1.f};
    engine::Color NameColor{1.f, 1.f, 1.f, 1.f};
    engine::Color DesColor{1.f, 1.f, 1.f, 1.f};
    engine::AssetRef<engine::Sprite> IconProgress;

    void fields(engine::FieldVisitor& v);
};

// The panel of one built facility: its equipment with levels, prices and the next level's
// preview, the level-up button, and the staff tab of its staffed posts. Opened with
// [building], [building, equipment], [building, equipment or none, any] (staff tab) or
// [building, equipment, any, task] (task guidance). All state it changes belongs to the model.
class UIEquipmentLevelUp : public UIBase, public IFacilityPanel {
public:
    engine::Ref<engine::GameObject> transBg;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtBuildingName;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtProgress;
    std::vector<engine::Ref<engine::Text>> txtBuildingProperty;
    engine::Ref<engine::Toggle> tlgEquipment;
    engine::Ref<engine::Toggle> tlgStaff;
    engine::Ref<engine::GameObject> objEquipmentPanel;
    engine::Ref<engine::GameObject> objStaffPanel;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtEquipmentName;
    engine::Ref<engine::Text> txtEquipmentDes;
    engine::Ref<engine::Button> btnLevelUp;
    std::vector<engine::AssetRef<engine::Sprite>> spLevelUpGray;
    engine::AssetRef<engine::Sprite> spLevelLock;
    std::vector<engine::AssetRef<engine::Sprite>> spLevelUp;
    engine::Ref<engine::GameObject> objLevelComplete;
    engine::Ref<engine::GameObject> objHasStaff;
    engine::Ref<engine::Text> txtLevelUp;
    engine::Ref<engine::Text> txtCost;
    std::vector<engine::Ref<engine::Text>> txtEquipmentProperty;
    engine::Ref<EquipmentItem> m_EquipmentItem;
    engine::Ref<GF::Building> building;
    std::vector<std::pair<engine::Ref<EquipmentItem>, engine::Ref<GF::Equipment>>> _dicEquipments;
    float totalProgress = 0.f;
    float curProgress = 0.f;
    std::vector<engine::Ref<GF::Equipment>> staffs;
    bool isSubject = false;
    engine::Ref<engine::RectTransform> rectConnect;
    int totalIndex = 1;
    // The staff tab.
    engine::Ref<engine::GameObject> objStaffItem;
    engine::Ref<engine::Image> staffIcon;
    engine::Ref<engine::Text> txtSatffName;
    std::vector<engine::Ref<engine::Toggle>> tlgStaffStar;
    engine::Ref<engine::GameObject> objStaffBuff;
    std::optional<GF::StaffData> curStaff;
    std::string CurBID;
    std::string CurEID;
    engine::Ref<engine::Button> btnChangeStaff;
    engine::Ref<engine::GameObject> objHas;
    engine::Ref<engine::GameObject> objNo;
    engine::Ref<engine::GameObject> objStaffShadow;
    engine::Ref<engine::GameObject> objItemTips;
    engine::Ref<engine::GameObject> objStaffTips;
    engine::Ref<engine::Image> imgPicBg;
    engine::AssetRef<engine::Sprite> sp5Star;
    engine::AssetRef<engine::Sprite> spNo5Star;
    engine::Ref<engine::GameObject> objStarEft;
    // The equipment tab again.
    std::vector<IconInfo> IconInfos;
    engine::Ref<engine::Image> imgIconProgress;
    engine::Ref<GF::Equipment> defaultEquipment;

    // Outlive the panel: the selected cell (a destroyed one is no selection) and the running
    // task guidance.
    static inline engine::Ref<EquipmentItem> curEquipment;
    static inline std::optional<GF::TaskData> taskData;

    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnExit() override;

    // IFacilityPanel.
    GF::Building* ShownBuilding() const override { return building.get(); }
    void ChoseItem(const GF::TaskData& task, GF::Equipment& equipment) override;
    void ChoseItem(const GF::BigTaskData& task, GF::Equipment& equipment);
    void ChoseStaff(GF::Equipment& equipment) override;
    void Close(std::function<void()> whenGone) override;
    // Ends the task guidance.
    static void OnItemClick();

    void OnCloseClick();
    void OnLevelUpClick();
    void OnEquipmentClick(bool on);
    void OnStaffClick(bool on);
    void OnEquipmentItemClick(int index, EquipmentItem& cell);
    void OnStaffItemClick(const std::optional<GF::StaffData>& staff, const std::string& bid, const std::string& eid);
    void ChangeStaff();

    // The list's anchored y for a selected cell index among `count` cells.
    static float ScrollTarget(int index, int count);
    // The step of a preview: "+" and the whole number, or the number with its own minus.
    static std::string StepText(int step);
    // The staff tab's rows as made by the last build of the tab.
    const std::vector<IStaffTabRow*>& StaffRows() const { return m_staffRows; }
    EquipmentItem* CellOf(const GF::Equipment& equipment) const;

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void fields(engine::FieldVisitor& v) override;
    // Bound in the template: the change-staff button.
    static void operations(engine::OperationTable<UIEquipmentLevelUp>& ops);

private:
    GF::Equipment* Selected() const;
    void SelectCell(GF::Equipment& equipment, bool mark);
    void ShowBuildingProperties();
    void RefreshButton();
    void RefreshUIData(GF::Equipment& equipment);
    void ShowEquipmentName(const GF::Equipment& equipment);
    void ShowPreview(const GF::Equipment& equipment, bool stepAsCurrency);
    void RefreshStaffTips();
    void FocusCamera(GF::Equipment& equipment);
    GF::Equipment* VehicleBody(GF::Equipment& equipment, engine::GameObject*& body, int& size) const;
    void SetTabColours(bool equipmentTab);

    std::vector<IStaffTabRow*> m_staffRows;
    std::vector<engine::Ref<engine::GameObject>> m_staffRowObjects;
    std::vector<std::pair<engine::Ref<engine::Object>, std::uint64_t>> m_listeners;
};
