/*
 * Shows the staff member of one post, or an empty face, and reacts when the slot is selected. Init
 * stores the record, ids and callback and switches between the two faces. The toggles of both
 * faces lead to OnClick, which calls the callback or opens the staff market, depending on
 * isLevelUpUI. Update messages for the same EID run Init again with the stored callback, so the
 * slot follows staff changes without being rebuilt.
 */
#include "ui/management/StaffItem.h"

#include "data/JsonRecord.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Equipment.h"
#include "ui/management/UISatffMarket.h"

namespace {

constexpr engine::Color kSelectedName{0.f, 81.f / 255.f, 1.f, 1.f};

}  // namespace

void StaffItem::fields(engine::FieldVisitor& v)
{
    ComponentEx::fields(v);
    v.field("isLevelUpUI", isLevelUpUI);
    v.field("imgIcon", imgIcon);
    v.field("txtName", txtName);
    v.field("tlgHas", tlgHas);
    v.field("tlgNo", tlgNo);
    v.field("objHas", objHas);
    v.field("objNo", objNo);
    v.field("objAdd", objAdd);
    v.field("tlgStar", tlgStar);
    v.field("spDefault", spDefault);
    v.field("objTips", objTips);
    v.field("imgPicBg", imgPicBg);
    v.field("sp5Star", sp5Star);
    v.field("spNo5Star", spNo5Star);
    v.field("img5StarTitle", img5StarTitle);
    v.field("sp5StarTitle", sp5StarTitle);
    v.field("spNo5StarTitle", spNo5StarTitle);
    v.field("objStarEft", objStarEft);
}

void StaffItem::awake()
{
    ComponentEx::awake();
    // Attached here and not in Init, which runs again on each staff update and would stack up
    // listeners.
    for (engine::Toggle* t : {tlgHas.get(), tlgNo.get()})
        if (t) t->onValueChanged().addListener(*this, [this](bool on) { OnClick(on); });
}

// Gives no record in three cases: nothing stored under the key, text that can't be parsed, which
// is also logged, and a record whose EID is "0", which stands for an empty post.
std::optional<GF::StaffData> StaffItem::StoredRecord(const std::string& eid)
{
    engine::Prefs& prefs = engine::Platform::current().prefs();
    if (!prefs.hasKey(eid + "CurStaff")) return std::nullopt;
    std::string error;
    auto record = GF::JsonRecord::Parse<GF::StaffData>(prefs.getString(eid + "CurStaff"), &error);
    if (!record) {
        MyDebug::LogError(eid + "CurStaff unreadable, the post shows no member: " + error);
        return std::nullopt;
    }
    if (record->EID == "0") return std::nullopt;
    return record;
}

void StaffItem::Init(std::optional<GF::StaffData> sm, std::string bid, std::string eid, ClickCallback click)
{
    BID = std::move(bid);
    EID = std::move(eid);
    // The same "0" rule as in StoredRecord, applied again because records also arrive from callers
    // and messages.
    if (sm && sm->EID == "0") sm.reset();
    _staff = std::move(sm);
    _clickCalback = std::move(click);
    // Cleared for both faces, as the empty branch below doesn't touch the stars. The toggles are
    // set without notifying their listeners.
    for (const auto& s : tlgStar)
        if (s) s->setIsOnWithoutNotify(false);
    if (_staff) {
        const GF::StaffData& st = *_staff;
        const bool five = st.Star == 5;
        if (txtName) txtName->setText(st.Name);
        if (imgIcon)
            if (auto icon = AssetManager::Instance().LoadAsset<engine::Sprite>("stafficon", st.ObjName)) imgIcon->setSprite(icon);
        if (objHas) objHas->setActive(true);
        if (objNo) objNo->setActive(false);
        if (objAdd) objAdd->setActive(false);
        // A member with 3 stars lights the entries 0 to 2.
        for (std::size_t i = 0; i < tlgStar.size(); ++i)
            if (tlgStar[i]) tlgStar[i]->setIsOnWithoutNotify(static_cast<int>(i) < st.Star);
        const GameManager* gm = GameManager::Instance.get();
        // Shown when the member has fewer stars than GetStarCount: 3 against 4 shows it, 4 against
        // 4 doesn't. Without a GameManager it stays hidden.
        if (objTips) objTips->setActive(gm && st.Star < gm->GetStarCount());
        if (imgPicBg) imgPicBg->setSprite(five ? sp5Star : spNo5Star);
        if (img5StarTitle) img5StarTitle->setSprite(five ? sp5StarTitle : spNo5StarTitle);
        if (objStarEft) objStarEft->setActive(five);
    } else {
        if (objHas) objHas->setActive(false);
        if (objNo) objNo->setActive(true);
        if (objAdd) objAdd->setActive(true);
        if (objTips) objTips->setActive(false);
        if (objStarEft) objStarEft->setActive(false);
        if (imgIcon)
            if (auto icon = AssetManager::Instance().LoadAsset<engine::Sprite>("stafficon", "wuyuangong")) imgIcon->setSprite(icon);
    }
}

void StaffItem::OnClick(bool on)
{
    isOn = on;
    if (!on) {
        if (objStarEft && _staff && _staff->Star == 5) objStarEft->setActive(true);
        if (txtName) txtName->setColor(engine::Color::white());
        return;
    }
    // The focus message is skipped when the post can't be found, but the selection still goes on.
    if (GF::Equipment* post = UISatffMarket::PostEquipment(BID, EID))
        SendNotification(GF::MVC::MSG::FocusObj, std::vector<GF::MVC::NotificationValue>{&post->gameObject(), 25});
    if (txtName) txtName->setColor(kSelectedName);
    if (isLevelUpUI) {
        if (_clickCalback) _clickCalback(_staff, BID, EID);
    } else {
        UIManager::TryOpenUI(EUITYPE::UIStaffMarket, {BID, EID});
    }
}

std::vector<std::string> StaffItem::ListNotificationInterests() { return {GF::MVC::MSG::UpdateStaffInfo}; }

// The first parameter is the post's EID and the second says what changed: the text "1" empties the
// slot, a staff record fills it. Another EID or another kind of value leaves the slot alone.
void StaffItem::HandleNotification(GF::MVC::INotification& notification)
{
    const std::vector<GF::MVC::NotificationValue>* param = notification.Param();
    if (!param || param->size() < 2) return;
    const std::string* eid = (*param)[0].tryGet<std::string>();
    if (!eid || *eid != EID) return;
    const std::string* fired = (*param)[1].tryGet<std::string>();
    if (fired && *fired == "1") {
        // Init takes these arguments by value, so the members are copied before Init moves them
        // back into place.
        Init(std::nullopt, BID, EID, _clickCalback);
        // The other face is showing now, so its toggle takes over the selection state. With a
        // notification OnClick would run and move the focus or open the market without a tap.
        if (tlgNo) tlgNo->setIsOnWithoutNotify(isOn);
    } else if (const GF::StaffData* hired = (*param)[1].tryGet<GF::StaffData>()) {
        Init(*hired, BID, EID, _clickCalback);
        if (tlgHas) tlgHas->setIsOnWithoutNotify(isOn);
    } else {
        return;
    }
    // In the level-up panel the owner holds the old record, so it is told of the new one even
    // though nobody tapped the slot.
    if (isLevelUpUI && _clickCalback) _clickCalback(_staff, BID, EID);
}
