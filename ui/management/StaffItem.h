#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "framework/bus/ComponentEx.h"
#include "simulation/facility/StaffData.h"
#include "ui/management/IStaffTabRow.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

// One staff post in a list: the hired member or the empty look. Selecting it points the camera
// at the post and reports it to the facility panel or opens the staff market.
class StaffItem : public GF::MVC::ComponentEx, public IStaffTabRow {
public:
    using ComponentEx::Init;
    using ClickCallback = std::function<void(const std::optional<GF::StaffData>&, const std::string&, const std::string&)>;

    bool isLevelUpUI = true;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Toggle> tlgHas;
    engine::Ref<engine::Toggle> tlgNo;
    engine::Ref<engine::GameObject> objHas;
    engine::Ref<engine::GameObject> objNo;
    engine::Ref<engine::GameObject> objAdd;
    std::vector<engine::Ref<engine::Toggle>> tlgStar;
    engine::AssetRef<engine::Sprite> spDefault;
    std::string BID;
    std::string EID;
    engine::Ref<engine::GameObject> objTips;
    bool isOn = false;
    std::optional<GF::StaffData> _staff;
    ClickCallback _clickCalback;
    engine::Ref<engine::Image> imgPicBg;
    engine::AssetRef<engine::Sprite> sp5Star;
    engine::AssetRef<engine::Sprite> spNo5Star;
    engine::Ref<engine::Image> img5StarTitle;
    engine::AssetRef<engine::Sprite> sp5StarTitle;
    engine::AssetRef<engine::Sprite> spNo5StarTitle;
    engine::Ref<engine::GameObject> objStarEft;

    void awake() override;
    void Init(std::optional<GF::StaffData> sm, std::string bid, std::string eid, ClickCallback click = {});
    // As a row of the facility panel's staff tab.
    void InitRow(const std::optional<GF::StaffData>& staff, const std::string& bid, const std::string& eid,
                 Click click) override
    {
        Init(staff, bid, eid, std::move(click));
    }
    const std::string& RowEID() const override { return EID; }
    engine::Toggle* RowSelectToggle() const override { return tlgNo.get(); }
    void OnClick(bool on);

    // The post's stored record; none when missing, unreadable or with EID "0".
    static std::optional<GF::StaffData> StoredRecord(const std::string& eid);

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void fields(engine::FieldVisitor& v) override;
};
