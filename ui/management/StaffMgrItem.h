#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "framework/bus/ComponentEx.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
template <class T>
class OperationTable;
}  // namespace engine

namespace GF {
class Building;
}

class StaffItem;

// One built building that needs staff: icon, hired-over-posts title, description and a
// folding list of its posts.
class StaffMgrItem : public GF::MVC::ComponentEx {
public:
    using ComponentEx::Init;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDes;
    engine::AssetRef<engine::Sprite> spUp;
    engine::AssetRef<engine::Sprite> spDown;
    engine::Ref<engine::Image> imgState;
    engine::Ref<StaffItem> item;
    engine::Ref<engine::GameObject> objStaffPanel;
    int totalCount = 0;
    int needCount = 0;
    int curCount = 0;
    engine::Ref<GF::Building> _building;

    void Init(GF::Building& building);
    void OnClick();
    // Counted again after a hire or dismissal anywhere: posts of every level, members on the map.
    void UpdateDate();

    // "<text> <color=#35ba16>(cur/need)</color>" and the smaller form of the redraw.
    static std::string FirstTitle(const std::string& text, int cur, int need);
    static std::string UpdatedTitle(const std::string& text, int cur, int total);

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<StaffMgrItem>& ops);
};
