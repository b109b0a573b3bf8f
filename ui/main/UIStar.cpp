/*
 * Draws the star panel once, on entry, from the manager's experience and the map's thresholds.
 * StarBand turns these into a fill for the bar and a star count, which SetActive applies to three
 * parallel lists. Later gains are not followed while the panel is open.
 */
#include "ui/main/UIStar.h"

#include "data/DataManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "simulation/GameManager.h"
#include "ui/main/StarBand.h"

void UIStar::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("Mask", Mask);
    v.field("Bg", Bg);
    v.field("btnClose", btnClose);
    v.field("star", star);
    v.field("progressImg", progressImg);
    v.field("arrLockObj", arrLockObj);
    v.field("arrUnlockObj", arrUnlockObj);
}

void UIStar::OnEnter()
{
    UIPopup::OnEnter();
    // Attached before the manager is checked, so the panel can be closed even when there is
    // nothing to draw. OnExit needs the stored id to remove it.
    if (btnClose) m_closeListener = btnClose->onClick().addListener(*this, [this] { Close(); });
    const GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    // The same bands as the main screen's bar: thresholds that meet or are missing divide by nothing.
    const StarBand band = StarBand::Of(static_cast<float>(gm->curExp), GF::DataManager::Instance().GetMapExp(),
                                       static_cast<float>(gm->TotalExp));
    if (progressImg) {
        progressImg->setType(engine::Image::Type::Filled);
        progressImg->setFillAmount(band.fill);
    }
    SetActive(band.stars);
}

void UIStar::OnExit()
{
    UIPopup::OnExit();
    if (btnClose) btnClose->onClick().removeListener(m_closeListener);
}

void UIStar::Close() { ClosePopup(); }

// Only switches stars on and never back off, so it relies on the template's locked state. With n =
// 3, entries 0 to 2 are unlocked and the rest stay as they are. Each list is checked separately,
// so a shorter one is simply skipped.
void UIStar::SetActive(int n)
{
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at < star.size() && star[at]) star[at]->setIsOn(true);
        if (at < arrLockObj.size() && arrLockObj[at]) arrLockObj[at]->setActive(false);
        if (at < arrUnlockObj.size() && arrUnlockObj[at]) arrUnlockObj[at]->setActive(true);
    }
}
