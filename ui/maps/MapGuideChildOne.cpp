/*
 * Draws one map card from its map-unlock row and the star counts handed in, then reacts to the
 * card's go button. Refresh decides the locked state, which picks the colours and the marker
 * shown, and which OnClickGo checks again before the cloud is opened. Refresh also attaches the
 * button's listener once, and Unwire takes it off when the list goes away.
 */
#include "ui/maps/MapGuideChildOne.h"

#include "data/DRMapUnlock.h"
#include "engine/app/DataTableComponent.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/procedures/GameEntry.h"
#include "framework/ui/UIManager.h"
#include "ui/main/UIToast.h"

#include <string>

namespace {

// The row that stands for a map still to come.
constexpr int kComingSoonRow = 4;
constexpr const char* kBundle = "mapguide";

std::string Localized(const std::string& id)
{
    return MyClient::Localized(id, id);
}

// An empty name or a picture that fails to load leaves the image with the sprite it has.
void ShowPicture(engine::Image* image, const std::string& name)
{
    if (!image || name.empty()) return;
    if (auto picture = AssetManager::Instance().LoadAsset<engine::Sprite>(kBundle, name)) image->setSprite(picture);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (object) object->setActive(active);
}

}  // namespace

void MapGuideChildOne::fields(engine::FieldVisitor& v)
{
    Behaviour::fields(v);
    v.field("titleText", titleText);
    v.field("contentText", contentText);
    v.field("bg", bg);
    v.field("icon", icon);
    v.field("iconLayout", iconLayout);
    v.field("starts", starts);
    v.field("lockTip", lockTip);
    v.field("lockTipText", lockTipText);
    v.field("currentLocation", currentLocation);
    v.field("btnGo", btnGo);
    v.field("btnGoBtn", btnGoBtn);
    v.field("lockTitleColor", lockTitleColor);
    v.field("lockContentColor", lockContentColor);
    v.field("lockBgColor", lockBgColor);
    v.field("unLockTitleColor", unLockTitleColor);
    v.field("unLockContentColor", unLockContentColor);
    v.field("unLockBgColor", unLockBgColor);
}

// May run again on the same card: building slots are reused and the button is not wired twice.
void MapGuideChildOne::Refresh(int rowId, int totalStars, int mapStars, bool isCurrent)
{
    id = rowId;
    const auto* table = GF::GameEntry::DataTable ? GF::GameEntry::DataTable->GetDataTable<GF::DRMapUnlock>() : nullptr;
    const GF::DRMapUnlock* row = table ? table->GetDataRow(rowId) : nullptr;
    if (!row) {
        // Content error: a card without its row shows nothing it could promise.
        MyDebug::LogError("MapUnlock: no row " + std::to_string(rowId) + " for the map list");
        // Counting as locked makes OnClickGo refuse to open the cloud for a card without data.
        _locked = true;
        SetActive(btnGo, false);
        SetActive(currentLocation, false);
        return;
    }
    ShowPicture(icon.get(), row->MapIcon());

    // Slots are reused before new ones are copied from child 0. With 3 children and 5 pictures,
    // two copies are added; with 3 children and 2 pictures, the third is only hidden and serves a
    // later refresh.
    if (engine::GameObject* layout = iconLayout.get(); layout && layout->childCount() > 0) {
        const std::vector<std::string>& pictures = row->BuildingIcon();
        for (std::size_t k = 0; k < pictures.size(); ++k) {
            engine::GameObject* slot = k < layout->childCount() ? layout->child(k) : nullptr;
            if (!slot) slot = &layout->scene().instantiate(*layout->child(0), layout);
            slot->setActive(true);
            ShowPicture(slot->getComponent<engine::Image>(), pictures[k]);
        }
        for (std::size_t k = pictures.size(); k < layout->childCount(); ++k) layout->child(k)->setActive(false);
    }

    // Reaching the number exactly is enough: 10 stars open a row that asks for 10, 9 do not.
    _locked = totalStars < row->StarUnlock();
    // The first entry is the title and the second the content; a missing one clears its text.
    const std::vector<std::string>& des = row->Des();
    if (titleText) {
        titleText->setText(des.empty() ? std::string() : Localized(des[0]));
        titleText->setColor(_locked ? lockTitleColor : unLockTitleColor);
    }
    if (contentText) {
        contentText->setText(des.size() < 2 ? std::string() : Localized(des[1]));
        contentText->setColor(_locked ? lockContentColor : unLockContentColor);
    }
    if (bg) bg->setColor(_locked ? lockBgColor : unLockBgColor);

    // Lights the first mapStars stars: with 2 of 3, indexes 0 and 1 are on and 2 is off.
    for (std::size_t k = 0; k < starts.size(); ++k) SetActive(starts[k], static_cast<int>(k) < mapStars);

    SetActive(lockTip, _locked);
    if (lockTipText) lockTipText->setText(std::to_string(row->StarUnlock()));
    // The lock, the location marker and the go button exclude each other. A locked card shows the
    // lock even if it is the current map; an open one shows the marker if current and the button
    // otherwise.
    SetActive(currentLocation, isCurrent && !_locked);
    SetActive(btnGo, !isCurrent && !_locked);

    // A listener id of 0 means not wired, so repeated refreshes add no second listener and one tap
    // acts once.
    if (btnGoBtn && _goListener == 0) _goListener = btnGoBtn->onClick().addListener(*this, [this] { OnClickGo(); });
}

void MapGuideChildOne::OnClickGo()
{
    // Tested before the lock, so this row gives its message whether or not the stars suffice.
    if (id == kComingSoonRow) {
        if (UIToast* toast = UIToast::Instance.get()) toast->ShowToast("220003", 0.f, true);
        return;
    }
    // The button is hidden on locked rows; a call from elsewhere must not open a locked map.
    if (_locked) return;
    UIManager::TryOpenUI(EUITYPE::UICloud, {id});
}

// Setting the id back to 0 makes a second call do nothing and lets a later Refresh wire the button
// again.
void MapGuideChildOne::Unwire()
{
    if (btnGoBtn && _goListener != 0) btnGoBtn->onClick().removeListener(_goListener);
    _goListener = 0;
}
