/*
 * Fills one staff card and carries out its hire and dismiss clicks. Init copies the record, keeps
 * the two callbacks and draws the card; for a candidate it ends in SetBuyPrice, which dresses the
 * hire button. OnBuyClick charges the cost and passes the record to the buy callback, guided by
 * the hasStaff and hasTips flags that Init sets. Without a record the card takes its empty look
 * and a hire click does nothing.
 */
#include "ui/management/StaffMarketItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/AssetManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "ui/kit/MoneyShortfall.h"
#include "ui/kit/PriceButton.h"
#include "ui/main/UIToast.h"

#include <algorithm>

void StaffMarketItem::fields(engine::FieldVisitor& v)
{
    v.field("isSale", isSale);
    v.field("objHas", objHas);
    v.field("objNull", objNull);
    v.field("txtName", txtName);
    v.field("imgIcon", imgIcon);
    v.field("imgPicBg", imgPicBg);
    v.field("sp5Star", sp5Star);
    v.field("spNo5Star", spNo5Star);
    v.field("objStarEft", objStarEft);
    v.field("objbuff", objbuff);
    v.field("tlgStar", tlgStar);
    v.field("btnBuy", btnBuy);
    v.field("txtCost", txtCost);
    v.field("spDiamond", spDiamond);
    v.field("spMoney", spMoney);
    v.field("spNoMoney", spNoMoney);
}

void StaffMarketItem::operations(engine::OperationTable<StaffMarketItem>& ops)
{
    ops.add("OnBuyClick", &StaffMarketItem::OnBuyClick);
    ops.add("OnFireClick", &StaffMarketItem::OnFireClick);
}

void StaffMarketItem::Init(const std::optional<GF::StaffData>& staff, StaffCallback buyCallback,
                           std::function<void()> fireCallback)
{
    // A refilled card may warn again: hasTips otherwise stays set after the first warning in
    // OnBuyClick.
    hasTips = false;
    if (!staff) {
        // _staff keeps its previous content on this path; the cleared flag is what makes
        // OnBuyClick return at once.
        hasStaff = false;
        if (objHas) objHas->setActive(false);
        if (objNull) objNull->setActive(true);
        return;
    }
    if (objbuff) {
        // objbuff is the template line and lives in the list it fills, so it is spared while the
        // lines of an earlier Init go. Counting down keeps the remaining indexes valid as children
        // are removed.
        engine::GameObject* list = objbuff->parent();
        if (list)
            for (std::size_t i = list->childCount(); i-- > 0;)
                if (list->child(i) != objbuff.get()) list->scene().destroyImmediate(*list->child(i));
    }
    if (isSale) {
        if (objHas) objHas->setActive(true);
        if (objNull) objNull->setActive(false);
    }
    _staff = *staff;
    hasStaff = true;
    m_buy = std::move(buyCallback);
    m_fire = std::move(fireCallback);
    const bool five = _staff.Star == 5;
    if (txtName) txtName->setText(_staff.Name);
    if (imgPicBg) imgPicBg->setSprite(five ? sp5Star : spNo5Star);
    if (objStarEft) objStarEft->setActive(five);
    if (imgIcon)
        if (auto icon = AssetManager::Instance().LoadAsset<engine::Sprite>("stafficon", _staff.ObjName)) imgIcon->setSprite(icon);
    if (objbuff) {
        for (const GF::Buff& buff : _staff.Buffs) {
            engine::GameObject& line = gameObject().scene().instantiate(*objbuff, objbuff->parent());
            line.setActive(true);
            if (engine::Text* text = line.getComponentInChildren<engine::Text>()) text->setText(buff.Des);
        }
    }
    // Star 3 lights toggles 0, 1 and 2 and turns the rest off, with no change event sent.
    for (std::size_t i = 0; i < tlgStar.size(); ++i)
        if (engine::Toggle* star = tlgStar[i].get()) star->setIsOnWithoutNotify(static_cast<int>(i) < _staff.Star);
    if (isSale) SetBuyPrice();
}

// Needs _staff to be set already, since both the text and the pictures come from its Cost and
// CostType.
void StaffMarketItem::SetBuyPrice()
{
    if (!btnBuy) return;
    PriceButton& price = PriceButton::On(*btnBuy);
    if (txtCost) txtCost->setText(GF::GFUtil::Instance().FormatCurrency(static_cast<float>(_staff.Cost), 2));
    // Tested before the currency, so a cost of 0 shows the free picture whichever CostType the
    // record has.
    if (_staff.Cost == 0) {
        auto free = AssetManager::Instance().LoadAsset<engine::Sprite>("icon", "free");
        price.SetPictures(free, free);
        if (btnBuy->gameObject().childCount() > 1)
            if (engine::Text* label = btnBuy->gameObject().child(1)->getComponent<engine::Text>()) label->setText("");
    } else if (_staff.CostType != 0) {
        price.SetPictures(spDiamond.shared(), spDiamond.shared());
    } else {
        // With no spNoMoney assigned, the normal money picture serves for both states of the
        // button.
        price.SetPictures(spMoney.shared(), spNoMoney ? spNoMoney.shared() : spMoney.shared());
    }
    price.SetPrice(_staff.CostType != 0 ? PriceButton::Currency::Diamond : PriceButton::Currency::Money,
                   static_cast<float>(_staff.Cost));
}

void StaffMarketItem::OnBuyClick()
{
    if (!hasStaff || !isSale) return;
    // Any price type but money is charged in diamonds; none skips the check.
    const int costType = _staff.CostType == 0 ? 0 : 1;
    // A false result ends the click before anything is charged or changed, so the candidate stays
    // on the card.
    if (!MoneyShortfall::Cover(costType, static_cast<float>(_staff.Cost))) return;
    const GF::StaffData* current = currentStaff ? currentStaff() : nullptr;
    // Compares stars, not cost. A 3-star candidate against a 4-star member shows the toast on the
    // first click and is hired on the second; an equal or higher star count goes straight through,
    // as does an empty post.
    if (current && _staff.Star < current->Star && !hasTips) {
        if (UIToast* toast = UIToast::Instance.get()) toast->ShowToast("200014");
        hasTips = true;
        return;
    }
    // The price and the hire are stored as one: a kill in between never takes the money alone.
    const engine::Prefs::Batch batch(engine::Platform::current().prefs());
    if (GameManager* gm = GameManager::Instance.get()) {
        if (costType == 1)
            gm->SetDiamond(gm->GetDiamond() - static_cast<float>(_staff.Cost));
        else
            gm->UseMoney(static_cast<float>(_staff.Cost));
    }
    // Cleared before the callback runs, so another click on this card stops at the first check and
    // cannot charge twice.
    hasStaff = false;
    if (objHas) objHas->setActive(false);
    if (objNull) objNull->setActive(true);
    // Still within the scope of batch, so what the callback stores belongs to the same batch as
    // the payment.
    if (m_buy) m_buy(_staff);
}

void StaffMarketItem::OnFireClick()
{
    if (m_fire) m_fire();
}
