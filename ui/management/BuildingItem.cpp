/*
 * Fills one row from a building's data record and passes a purchase on to the panel that owns the
 * list. Init stores the building and the callbacks and sets up the price button; Buy later uses
 * that stored state and checks it again.
 */
#include "ui/management/BuildingItem.h"

#include "data/DRBuilding.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Building.h"
#include "ui/kit/MoneyShortfall.h"
#include "ui/kit/PriceButton.h"
#include "ui/management/UIBuild.h"

#include <utility>

void BuildingItem::fields(engine::FieldVisitor& v)
{
    ComponentEx::fields(v);
    v.field("imgIcon", imgIcon);
    v.field("txtTitle", txtTitle);
    v.field("txtDes", txtDes);
    v.field("txtCost", txtCost);
    v.field("btnBuy", btnBuy);
    v.field("spGray", spGray);
    v.field("spNormal", spNormal);
}

void BuildingItem::operations(engine::OperationTable<BuildingItem>& ops) { ops.add("Buy", &BuildingItem::Buy); }

void BuildingItem::Init(GF::Building& building, std::function<void(GF::Building&)> buy,
                        std::function<void(std::function<void()>)> close)
{
    // The picture now on the button replaces spNormal before PriceButton receives it below. The
    // target graphic is preferred; if it is not an image, the button object's own image is used.
    if (btnBuy) {
        const engine::Button& button = *btnBuy;
        const auto* image = dynamic_cast<const engine::Image*>(button.targetGraphic());
        if (!image) image = button.gameObject().getComponent<engine::Image>();
        if (image) spNormal = image->sprite();
    }
    _callback = std::move(buy);
    _closeCallback = std::move(close);
    _building = &building;
    if (!building.Data) return;
    const GF::DRBuilding& row = *building.Data;
    if (imgIcon)
        if (auto picture = UIBuild::Picture("icon", row.Name())) imgIcon->setSprite(std::move(picture));
    const std::vector<std::string>& des = row.Des();
    // The first description entry is the title and the second the text; a shorter list leaves the
    // template's wording in place.
    if (txtTitle && !des.empty()) txtTitle->setText(UIBuild::Localized(des[0]));
    if (txtDes && des.size() > 1) txtDes->setText(UIBuild::Localized(des[1]));
    if (txtCost) txtCost->setText(GF::GFUtil::Instance().FormatCurrency(static_cast<float>(row.Cost()), 2));
    if (!btnBuy) return;
    if (building.Level > 0) btnBuy->gameObject().setActive(false);
    PriceButton& price = PriceButton::On(*btnBuy);
    price.SetPictures(spNormal.shared(), spGray.shared());
    price.SetPrice(PriceButton::Currency::Money, static_cast<float>(row.Cost()));
}

void BuildingItem::Buy()
{
    GF::Building* building = _building.get();
    // The level is checked again at the tap, because the building may have been built since Init
    // filled the row.
    if (!building || !building->Data || building->Level > 0) return;
    // If the cost is not covered, the purchase ends here and the panel is not called.
    if (!MoneyShortfall::CoverMoney(static_cast<float>(building->Data->Cost()))) return;
    if (_callback) _callback(*building);
}
