/*
 * Grants a fixed number of diamonds once per calendar day. The claim lives in the preferences
 * under a key that contains the date, so nothing has to be reset: a new date gives a new, unset
 * key. Opening the popup reads that key to set the button and the tip, and a tap reads it again
 * before paying.
 */
#include "ui/settings/UIShop.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "simulation/GameManager.h"
#include "ui/main/MoneyEffect.h"

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

}  // namespace

std::string UIShop::FreeDiamondKey() { return engine::Platform::current().clock().now().formatMDY() + "FreeDiamond"; }

void UIShop::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("btnClose", btnClose);
    v.field("btnFree", btnFree);
    v.field("objFreeTips", objFreeTips);
}

void UIShop::operations(engine::OperationTable<UIShop>& ops)
{
    ops.add("OnFreeDiamondClick", &UIShop::OnFreeDiamondClick);
    ops.add("OnCloseClick", &UIShop::OnCloseClick);
}

void UIShop::OnEnter()
{
    UIPopup::OnEnter();
    // A key never written reads as 0 through the default, which counts as not yet claimed.
    const bool free = prefs().getInt(FreeDiamondKey(), 0) == 0;
    if (objFreeTips) objFreeTips->setActive(free);
    if (btnFree) btnFree->setInteractable(free);
}

void UIShop::OnFreeDiamondClick()
{
    // The stored key is the guard: a second tap the same day takes nothing.
    const std::string key = FreeDiamondKey();
    if (prefs().getInt(key, 0) != 0) return;
    if (btnFree) btnFree->setInteractable(false);
    // Stored before the payout, so a repeated call stops at the check above.
    prefs().setInt(key, 1);
    MoneyEffect::Burst("diamond");
    if (GameManager* gm = GameManager::Instance.get()) gm->AddDiamond(kFreeDiamonds, 1.f);
    if (objFreeTips) objFreeTips->setActive(false);
}

void UIShop::OnCloseClick() { ClosePopup(); }
