/*
 * Shows one building's name, picture, income per minute and a face for its rank. Init stores the
 * building and fills the texts, then SetFace asks FaceOf for the rank and uses it as an index into
 * spFace.
 */
#include "ui/management/StatisticItem.h"

#include "data/DRBuilding.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "ui/management/UIBuild.h"

#include <utility>

namespace {

// More than this many built buildings (counted minus one) and the weakest earner shows it.
constexpr int kWeakestFrom = 3;

}  // namespace

void StatisticItem::fields(engine::FieldVisitor& v)
{
    ComponentEx::fields(v);
    v.field("txtName", txtName);
    v.field("icon", icon);
    v.field("txtGain", txtGain);
    v.field("imgFace", imgFace);
    v.field("spFace", spFace);
}

void StatisticItem::Init(GF::Building& building)
{
    _building = &building;
    if (building.Data) {
        const GF::DRBuilding& row = *building.Data;
        if (txtName && !row.Des().empty()) txtName->setText(UIBuild::Localized(row.Des()[0]));
        if (icon)
            if (auto picture = UIBuild::Picture("icon", row.Name())) icon->setSprite(std::move(picture));
    }
    if (txtGain) txtGain->setText(GF::GFUtil::Instance().FormatCurrency(building.Gain, 2) + "/min");
    SetFace();
}

StatisticItem::Face StatisticItem::FaceOf(const GF::Building& building)
{
    // No income means Weakest even without a map or with few buildings.
    if (building.Gain <= 0.f) return Weakest;
    const GF::Map* map = GF::Map::Instance.get();
    if (!map) return Ordinary;
    Face face = map->GetHotBuild() == &building ? Top : Ordinary;
    // Runs last, so it overrides Top if one building is both hottest and coldest. A count of 4
    // passes the test, 3 does not.
    if (map->GetUnlockBuildCount() > kWeakestFrom && map->GetColdBuild() == &building) face = Weakest;
    return face;
}

void StatisticItem::SetFace()
{
    const GF::Building* building = _building.get();
    if (!building || !imgFace) return;
    const auto at = static_cast<std::size_t>(FaceOf(*building));
    // A short list or an empty slot leaves the present picture in place.
    if (at < spFace.size() && spFace[at]) imgFace->setSprite(spFace[at]);
}
