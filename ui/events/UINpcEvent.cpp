/*
 * Shows one find-item event as an offer, a running search or a failed search, with UIState
 * choosing what is visible. Init copies the event and its state and fills the texts, OnEnter wires
 * the buttons, and update keeps the countdown current. The button handlers leave through Close,
 * which hands ClosePopup a callback that restarts the search, fails it or does nothing. A handler
 * must therefore set UIState and isMore before it calls Close.
 */
#include "ui/events/UINpcEvent.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/client/MyDebug.h"
#include "framework/sdk/Union.h"
#include "framework/util/GFUtil.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "stations/Emoji.h"
#include "ui/events/EventPopupKit.h"
#include "ui/events/NpcEventItem.h"

namespace {

// Only the key's presence counts, not its value.
bool Tutored() { return engine::Platform::current().prefs().hasKey("FindEventGuide"); }

void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->setActive(active);
}

template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref)
{
    T* t = ref.get();
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

void UINpcEvent::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("imgBg", imgBg);
    v.field("spBgs", spBgs);
    v.field("imgIcon", imgIcon);
    v.field("txtTitle", txtTitle);
    v.field("txtDes", txtDes);
    v.field("txtReward", txtReward);
    v.field("btnGet", btnGet);
    v.field("btnClose", btnClose);
    v.field("objFail", objFail);
    v.field("btnGiveUp", btnGiveUp);
    v.field("btnMore", btnMore);
    v.field("objClock", objClock);
}

std::string UINpcEvent::EventText(const std::string& id, const GF::FindEventData& event)
{
    std::string text = EventPopupKit::Text(id);
    text = GF::GFUtil::Replaced(std::move(text), "XX", EventPopupKit::Text(event.ItemData.ItemName));
    return GF::GFUtil::Replaced(std::move(text), "YY", EventPopupKit::Text(event.Event.BuildingName));
}

void UINpcEvent::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIPopup::Init(param);
    // A missing or differently typed parameter keeps the member's value, so without a state the
    // popup stays the offer (0).
    if (!param.empty())
        if (const GF::FindEventData* record = param[0].tryGet<GF::FindEventData>()) data = *record;
    if (param.size() > 1)
        if (const int* state = param[1].tryGet<int>()) UIState = *state;
    if (engine::Text* t = txtDes.get()) t->setText(EventText("400017", data));
    if (engine::Text* t = txtTitle.get()) t->setText(EventPopupKit::Text("400016"));
    if (engine::Text* t = txtReward.get()) t->setText("+" + GF::GFUtil::Instance().FormatCurrency(data.Gain, 2));
    EventPopupKit::SetIcon(imgIcon.get(), data.ItemData.IconName);
    if (engine::Image* bg = imgBg.get(); bg && !spBgs.empty()) bg->setSprite(spBgs[0]);
    SetActive(ObjectOf(btnGet), UIState == 0);
    SetActive(objClock.get(), UIState == 1);
    SetActive(objFail.get(), UIState == 2);
    // The failed search overwrites the title, description and background set above. With a single
    // sprite in spBgs the first one stays.
    if (UIState == 2) {
        if (engine::Text* t = txtTitle.get()) t->setText(EventPopupKit::Text("400020"));
        if (engine::Text* t = txtDes.get()) t->setText(EventText("400021", data));
        if (engine::Image* bg = imgBg.get(); bg && spBgs.size() > 1) bg->setSprite(spBgs[1]);
    }
}

void UINpcEvent::OnEnter()
{
    UIPopup::OnEnter();
    // Before the tutorial key exists the close button is hidden, so an untutored player cannot
    // dismiss the offer with it.
    if (!Tutored()) SetActive(ObjectOf(btnClose), false);
    if (engine::Button* b = btnGiveUp.get()) b->onClick().addListener(*this, [this] { Close(); });
    if (engine::Button* b = btnClose.get()) b->onClick().addListener(*this, [this] { Close(); });
    if (engine::Button* b = btnMore.get()) {
        b->onClick().addListener(*this, [this] { OnMoreClick(); });
        // Index 1 is the second child, hence the check for more than one.
        if (b->gameObject().childCount() > 1) SetActive(b->gameObject().child(1), true);
    }
    if (engine::Button* b = btnGet.get()) b->onClick().addListener(*this, [this] { OnGetClick(); });
}

void UINpcEvent::update()
{
    engine::GameObject* clock = objClock.get();
    if (!clock) return;
    // The countdown comes from the static NpcEventItem::cd, so it does not depend on when this
    // popup was opened.
    if (engine::Text* t = clock->getComponentInChildren<engine::Text>(true)) t->setText(Emoji::CountdownText(NpcEventItem::cd));
}

void UINpcEvent::OnGetClick()
{
    // Only the offer starts a search, and only once.
    if (UIState != 0 || !handleAble()) return;
    SetActive(ObjectOf(btnGet), false);
    SetActive(objClock.get(), true);
    // Has to precede Close, which copies the state: with 0 still set, its callback would call Fail
    // on the search started on the next line.
    UIState = 1;
    NpcEventItem::EventStart();
    Close();
    if (!Tutored())
        if (GameManager* gm = GameManager::Instance.get()) gm->ShowGuide(254, nullptr);
}

void UINpcEvent::OnMoreClick()
{
    if (UIState != 2 || isMore || !handleAble()) return;
    // The ad can finish after the popup is gone, so the callback goes through a Ref and checks it.
    // An unsuccessful ad changes nothing, leaving retry and give-up open to the player.
    const engine::Ref<UINpcEvent> self(*this);
    GF::Union::Instance().ShowRewardVideoAd(AdsType::npc_retry, [self](bool success) {
        UINpcEvent* popup = self.get();
        if (!success || !popup) return;
        popup->isMore = true;
        popup->Close();
    });
}

void UINpcEvent::Close()
{
    // Copied by value so the callback needs no live popup. State 2 with a retry starts a new
    // search; state 2 without one, or an offer left at 0, fails the event; state 1 leaves the
    // running search alone.
    const int state = UIState;
    const bool retry = isMore;
    ClosePopup([state, retry] {
        if (state == 2 && retry) NpcEventItem::EventStart();
        else if (state == 2 || state == 0) NpcEventItem::Fail();
    });
}
