/*
 * Fills one calendar cell from a day's reward record: amount, colour, icon, claimed mark and
 * today's highlight. The general steps run first and the lion day then overwrites part of their
 * result.
 */
#include "ui/start/DailyItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/client/MyClient.h"
#include "framework/util/GFUtil.h"

#include <string>

namespace {

constexpr int kLionDay = 1;
constexpr int kLastPictureDay = 5;

void SetIcon(engine::Image& image, const std::string& path)
{
    // When the load yields nothing, the image keeps the sprite it had.
    if (auto sprite = engine::Resources::current().load<engine::Sprite>(path)) image.setSprite(std::move(sprite));
}

}  // namespace

void DailyItem::fields(engine::FieldVisitor& v)
{
    v.field("imgIcon", imgIcon);
    v.field("objGet", objGet);
    v.field("txtReward", txtReward);
    v.field("toggle", toggle);
    v.field("txtTitle", txtTitle);
}

void DailyItem::InitData(const GF::DailyData& data, int day, bool isToday)
{
    dailyData = data;
    if (txtReward) {
        txtReward->setText(GF::GFUtil::NumberText(data.RewardNumber));
        // Type 0 is drawn green and every other type blue; UIDaily pays type 0 as money.
        txtReward->setColor(data.RewardType == 0 ? engine::Color{34 / 255.f, 178 / 255.f, 0.f, 1.f}
                                                 : engine::Color{0.f, 137 / 255.f, 212 / 255.f, 1.f});
    }
    // Days count from 0, so day 6 skips this block and keeps its icon and claimed mark as they
    // were. Type 1 gives a path starting with "Reward/1001-".
    if (day <= kLastPictureDay) {
        if (imgIcon)
            SetIcon(*imgIcon, "Reward/" + std::to_string(data.RewardType + 1000) + "-" + std::to_string(data.RewardLevel));
        if (objGet) objGet->setActive(data.IsGet == 1);
    }
    if (isToday) {
        if (txtTitle) {
            txtTitle->setText(MyClient::Localized("210009"));
        }
        if (toggle) toggle->setIsOn(true);
    }
    // Must stay after the steps above, since it replaces the icon and clears the amount they set.
    if (day == kLionDay) {
        if (imgIcon) {
            SetIcon(*imgIcon, "Reward/lion");
            imgIcon->gameObject().transform().setLocalPosition({0.f, -25.f, 0.f});
        }
        if (txtReward) txtReward->setText("");
    }
}
