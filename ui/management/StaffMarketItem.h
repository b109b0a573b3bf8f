#pragma once

#include "engine/core/Ref.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Sprite.h"
#include "engine/core/Behaviour.h"
#include "simulation/facility/StaffData.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
template <class T>
class OperationTable;
}  // namespace engine

// One card of the staff market: a candidate (isSale) or the post's current member.
class StaffMarketItem : public engine::Behaviour {
public:
    using StaffCallback = std::function<void(const GF::StaffData&)>;

    bool isSale = true;
    engine::Ref<engine::GameObject> objHas;
    engine::Ref<engine::GameObject> objNull;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgPicBg;
    engine::AssetRef<engine::Sprite> sp5Star;
    engine::AssetRef<engine::Sprite> spNo5Star;
    engine::Ref<engine::GameObject> objStarEft;
    engine::Ref<engine::GameObject> objbuff;
    std::vector<engine::Ref<engine::Toggle>> tlgStar;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> txtCost;
    engine::AssetRef<engine::Sprite> spDiamond;
    engine::AssetRef<engine::Sprite> spMoney;
    engine::AssetRef<engine::Sprite> spNoMoney;

    GF::StaffData _staff;
    bool hasStaff = false;
    bool hasTips = false;

    // No record: an empty card (a candidate already hired).
    void Init(const std::optional<GF::StaffData>& staff, StaffCallback buyCallback, std::function<void()> fireCallback);
    void OnBuyClick();
    void OnFireClick();
    // The record of the market's current card: a cheaper candidate asks once before it replaces him.
    std::function<const GF::StaffData*()> currentStaff;
    // The hire button's pictures follow the balance (kit PriceButton, "MSG_ReCheckMoney").

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<StaffMarketItem>& ops);

private:
    void SetBuyPrice();

    StaffCallback m_buy;
    std::function<void()> m_fire;
};
