/*
 * Shows one piece of equipment as a selectable cell and reports its selection to the owner. Init
 * binds the cell to a piece and a callback, then either shows the not-built mark or leaves the
 * rest to RefreshData, which can be called again after a level change. Toggle changes arrive in
 * OnClick, while pointer clicks go to the panel separately. RefreshData reuses the background that
 * Init chose, so Init has to come first.
 */
#include "ui/management/EquipmentItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Image.h"
#include "data/DREquipment.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "simulation/facility/Equipment.h"
#include "ui/management/FacilityIcons.h"
#include "ui/management/UIEquipmentLevelUp.h"

#include <string>

void EquipmentItem::fields(engine::FieldVisitor& v)
{
    ComponentEx::fields(v);
    v.field("toggle", toggle);
    v.field("imgBg", imgBg);
    v.field("spUnlockBg", spUnlockBg);
    v.field("imgIcon", imgIcon);
    v.field("txtLevel", txtLevel);
    v.field("objComplete", objComplete);
    v.field("objAdd", objAdd);
    v.field("spAuto", spAuto);
    v.field("spAuto_Not", spAuto_Not);
    v.field("imgTips", imgTips);
    v.field("index", index);
}

void EquipmentItem::Init(int cellIndex, GF::Equipment& piece, ClickCallback callback)
{
    index = cellIndex;
    if (imgIcon && piece.Data) FacilityIcons::Show(*imgIcon, "icon", piece.Data->Name());
    if (!toggle) toggle = gameObject().getComponent<engine::Toggle>();
    // Init may run again on the same cell; the flag keeps a second listener from reporting each
    // selection twice.
    if (toggle && !m_listening) {
        toggle->onValueChanged().addListener(*this, [this](bool on) { OnClick(on); });
        m_listening = true;
    }
    equipment = &piece;
    onClick = std::move(callback);
    // A piece at its maximum level takes its cost type from GetCostBack instead of GetCost. Types
    // start at 1 and the list at 0, so type 2 uses entry 1; a type outside the list leaves
    // spLockBg as it was.
    const int type = (piece.IsMaxLevel ? piece.GetCostBack() : piece.GetCost()).Type;
    if (type >= 1 && static_cast<std::size_t>(type) <= spUnlockBg.size()) spLockBg = spUnlockBg[static_cast<std::size_t>(type - 1)];
    if (imgBg && spLockBg) imgBg->setSprite(spLockBg);
    // Returns early because RefreshData would hide the not-built mark again.
    if (piece.Level <= 0) {
        if (objAdd) objAdd->setActive(true);
        if (txtLevel) txtLevel->gameObject().setActive(false);
        return;
    }
    RefreshData(piece);
}

void EquipmentItem::RefreshData(GF::Equipment& piece)
{
    if (txtLevel) {
        txtLevel->setText(std::to_string(piece.Level));
        txtLevel->gameObject().setActive(!piece.IsMaxLevel);
    }
    if (objAdd) objAdd->setActive(false);
    if (imgBg && spLockBg) imgBg->setSprite(spLockBg);
    if (objComplete) objComplete->setActive(piece.IsMaxLevel);
}

// Locked means the piece it depends on is still at level 0. Without a piece or a dependency the
// cell counts as open.
bool EquipmentItem::IsLock() const
{
    const GF::Equipment* piece = equipment.get();
    const GF::Equipment* dependency = piece ? piece->DependencyEquipment.get() : nullptr;
    return dependency && dependency->Level <= 0;
}

void EquipmentItem::ShowTips()
{
    engine::Image* tips = imgTips.get();
    if (!tips) return;
    // Ends a blink still running, so two fades don't drive the same alpha.
    engine::TweenManager::current().kill(*tips);
    engine::Color c = tips->color();
    c.a = 0.25f;
    tips->setColor(c);
    // Four legs of 0.25 seconds swing the alpha between 0.25 and 0.75 and end at 0.25 after one
    // second. The delayed call then sets it to 0, since the fade alone would leave the hint
    // faintly visible.
    engine::UiTweens::fade(*tips, 0.75f, 0.25f).setEase(engine::Ease::Linear).setLoops(4, engine::LoopType::Yoyo);
    const engine::Ref<engine::Image> ref(*tips);
    engine::TweenManager::current().delayedCall(1.f, [ref] {
        if (engine::Image* image = ref.get()) {
            engine::TweenManager::current().kill(*image);
            engine::Color faded = image->color();
            faded.a = 0.f;
            image->setColor(faded);
        }
    }, engine::TweenTime::Game);
}

void EquipmentItem::Auto(bool on)
{
    engine::GameObject* bg = imgBg ? &imgBg->gameObject() : nullptr;
    // The marker is found by position: it has to stay the first child of the background.
    engine::GameObject* marker = bg && bg->childCount() > 0 ? bg->child(0) : nullptr;
    engine::Image* image = marker ? marker->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    const engine::AssetRef<engine::Sprite>& shown = on ? spAuto : spAuto_Not;
    if (shown) image->setSprite(shown);
}

void EquipmentItem::OnClick(bool on)
{
    if (!on) {
        if (imgIcon) imgIcon->setColor({1.f, 1.f, 1.f, 1.f});
        return;
    }
    if (imgIcon) imgIcon->setColor({0.f, 81.f / 255.f, 1.f, 1.f});
    // Only switching on is reported; switching off just restores the icon's white tint.
    if (onClick) onClick(index, *this);
}

void EquipmentItem::onPointerClick(engine::PointerEventData&) { UIEquipmentLevelUp::OnItemClick(); }
