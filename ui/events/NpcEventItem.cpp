/*
 * Carries one find-item event from its offer to its end. GameManager's hook calls ShowEvent, which
 * slides the button in; Click opens the popup, and EventStart runs the countdown and places the
 * item. Over reports that time is up, Fail ends the event and asks for the next roll, and Abandon
 * ends it when its map has gone. The state is static, so awake has to clear it and install the
 * hooks before an event can arrive.
 */
#include "ui/events/NpcEventItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/MapPoint.h"
#include "stations/Emoji.h"
#include "stations/events/PickObj.h"

#include <exception>

namespace {

// Only the presence of the key counts, not its value. It decides both whether the guide is shown
// and whether a search is timed.
bool Tutored() { return engine::Platform::current().prefs().hasKey("FindEventGuide"); }

void Open(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return;
    // Open also runs from the countdown's completion, so a failure is logged here instead of
    // escaping into the tween code.
    try {
        ui->OpenUI(EUITYPE::UINpcEvent, param);
    } catch (const std::exception& e) {
        MyDebug::LogError(std::string("NpcEventItem: the find-item popup does not open: ") + e.what());
    }
}

}  // namespace

void NpcEventItem::ResetStatics()
{
    // The countdown goes first because its callbacks write cd and the label. The item is destroyed
    // before obj is cleared, since obj is the only handle on it here.
    tweener.kill();
    if (engine::GameObject* item = obj.get()) item->scene().destroy(*item);
    txtCD = nullptr;
    btn = nullptr;
    _data = {};
    isClick = false;
    cd = kSearchSeconds;
    obj = nullptr;
    isShow = false;
    s_button = nullptr;
    s_eventMap = nullptr;
}

void NpcEventItem::awake()
{
    // A new main screen starts with no event: the last map's one went with its map.
    ResetStatics();
    // These are set after ResetStatics, which would null them again.
    s_button = this;
    txtCD = gameObject().getComponentInChildren<engine::Text>(true);
    btn = gameObject().getComponent<engine::Button>();
    if (engine::Button* b = btn.get()) b->onClick().addListener(*this, [] { Click(); });
    GameManager::ShowNpcEvent = &NpcEventItem::ShowEvent;
    PickObj::EndEvent = &NpcEventItem::Fail;
}

// A new screen may wake before the old one is destroyed. s_button then names the new one, and
// clearing here would wipe its state and hooks. An s_button that reads null still leads to the
// clean-up.
void NpcEventItem::onDestroy()
{
    // The screen that replaced this one already owns the state.
    if (s_button.get() != this && s_button) return;
    ResetStatics();
    GameManager::ShowNpcEvent = nullptr;
    PickObj::EndEvent = nullptr;
}

void NpcEventItem::ShowEvent(const GF::FindEventData& data)
{
    // A second event arriving while one is on offer is dropped.
    if (isShow) return;
    if (!s_button || !MapPoint::Instance) {
        // No button to offer it on, or no map: the roll goes on rather than the event being lost.
        if (GameManager* gm = GameManager::Instance.get()) gm->BuildNpcEvent();
        return;
    }
    isShow = true;
    if (engine::Text* label = txtCD.get())
        if (const MyClient* client = MyClient::Instance.get()) label->setText(client->GetLocalization("400016"));
    _data = data;
    // Remembered so that update can tell when the current map is no longer the event's own.
    s_eventMap = MapPoint::Instance;
    Slide(kSlide);
}

void NpcEventItem::update()
{
    if (isShow && s_eventMap.get() != MapPoint::Instance.get()) Abandon();
}

// Unlike Fail, this asks for no new roll. isShow is cleared before the popup closes, so a Fail
// arriving during the closing returns early and does not slide the button a second time.
void NpcEventItem::Abandon()
{
    tweener.kill();
    if (engine::GameObject* item = obj.get()) item->scene().destroy(*item);
    obj = nullptr;
    isShow = false;
    isClick = false;
    cd = kSearchSeconds;
    s_eventMap = nullptr;
    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(EUITYPE::UINpcEvent);
    Slide(-kSlide);
}

// The move is relative: +280 brings the button in and -280 takes it back, so every slide in needs
// exactly one slide out.
void NpcEventItem::Slide(float by)
{
    engine::Button* b = btn.get();
    if (!b) return;
    engine::GameObject& button = b->gameObject();
    engine::TweenManager::current().kill(button);
    engine::Tween move = engine::TransformTweens::localMoveBy(button, {by, 0.f, 0.f}, kSlideSeconds)
                             .setEase(engine::Ease::Linear)
                             .setClock(engine::TweenTime::Real);
    // Only the slide in can lead to the guide, and only while the tutorial key is absent.
    if (by > 0.f)
        move.onComplete([] {
            if (Tutored()) return;
            if (GameManager* gm = GameManager::Instance.get()) gm->ShowGuide(253, nullptr);
        });
}

void NpcEventItem::Click()
{
    if (!isShow) return;
    // The second value tells the popup why it opens: 0 for the first tap, 1 for later taps, 2 from
    // Over when the time is up. isClick is set afterwards so that the first tap still sends 0.
    Open({_data, isClick ? 1 : 0});
    isClick = true;
}

void NpcEventItem::EventStart()
{
    // Without the tutorial key there is no countdown, so the search has no time limit. A repeated
    // start begins again from 90.
    if (Tutored()) {
        tweener.kill();
        cd = kSearchSeconds;
        if (engine::Text* label = txtCD.get()) label->setText(Emoji::CountdownText(cd));
        // A linear run from 90 to 0 over 90 real seconds lowers cd by one each second, whatever
        // the game's time scale.
        tweener = engine::TweenManager::current()
                      .to<int>(nullptr, [] { return cd; },
                               [](int value) {
                                   if (value == cd) return;  // set every frame, shown per second
                                   cd = value;
                                   if (engine::Text* label = txtCD.get()) label->setText(Emoji::CountdownText(cd));
                               },
                               0, static_cast<float>(kSearchSeconds))
                      .setEase(engine::Ease::Linear)
                      .setClock(engine::TweenTime::Real)
                      .onComplete([] { Over(); });
    }
    // A repeated start keeps the item already lying on the map instead of adding another.
    if (!obj) PlaceItem();
}

void NpcEventItem::PlaceItem()
{
    const MapPoint* points = MapPoint::Instance.get();
    if (!points) return;
    std::shared_ptr<const engine::Template> made;
    try {
        made = AssetManager::Instance().LoadAsset<engine::Template>("event", _data.ItemData.ResName);
    } catch (const std::exception& e) {
        MyDebug::LogError(std::string("NpcEventItem: no event bundle: ") + e.what());
    }
    if (!made) {
        MyDebug::LogError("NpcEventItem: no item template '" + _data.ItemData.ResName + "' in bundle event");
        // obj stays null after a failed load, so the next EventStart tries again.
        return;
    }
    // As a child of the way-points' object, the item belongs to the map and not to the main
    // screen.
    engine::GameObject& item = made->instantiate(points->gameObject().scene(), &points->gameObject());
    obj = &item;
    PickObj* pick = nullptr;
    // Direct children are tried first, then the wider search.
    for (std::size_t i = 0; i < item.childCount() && !pick; ++i)
        if (engine::GameObject* child = item.child(i)) pick = child->getComponent<PickObj>();
    if (!pick) pick = item.getComponentInChildren<PickObj>(true);
    if (pick) pick->InitData(_data);
    else MyDebug::LogError("NpcEventItem: item '" + _data.ItemData.ResName + "' has no PickObj");
}

// Closing first lets the popup reopen with mode 2 even if it was already up. The event itself is
// not over yet: isShow and the item stay until Fail.
void NpcEventItem::Over()
{
    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(EUITYPE::UINpcEvent);
    Open({_data, 2});
}

void NpcEventItem::Fail()
{
    tweener.kill();
    // Read before the flag is cleared, to tell a first end from a repeated one.
    const bool wasShown = isShow;
    isShow = false;
    if (engine::GameObject* item = obj.get()) item->scene().destroy(*item);
    obj = nullptr;
    isClick = false;
    // A second end (the item tapped as the popup gives up) must not slide the button away again.
    if (!wasShown) return;
    Slide(-kSlide);
    // One second leaves the 0.25 s slide time to finish before the next roll. The manager is
    // looked up when the delay fires, as it may have gone by then.
    GF::GFUtil::Instance().Delay2Do(1.f, [] {
        if (GameManager* gm = GameManager::Instance.get()) gm->BuildNpcEvent();
    });
}
