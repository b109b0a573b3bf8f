/*
 * Drives the offer through three states: waiting for a roll, out, and running as a countdown.
 * ScheduleRoll leads to ShowEvent, a won draw to Show and a tap to the popup; SpeedUp starts the
 * countdown, and Over ends it and schedules the next roll. cd holds the seconds left and is also
 * the saved state, where the full length means that nothing is running. The day's uses are kept in
 * prefs, and both RollOnce and Show check them against the limit.
 */
#include "ui/offers/SpeedUpItem.h"

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }
// In scene 2 "SpeedUp" becomes "SpeedUp2", so each scene keeps its own countdown and offer state.
std::string IndexKey(const char* name) { return name + std::to_string(MyClient::SceneIndex); }

// The relay the game manager's speed-up list holds; found again by its item to unsubscribe.
struct ShowRelay {
    engine::Ref<SpeedUpItem> item;
    void operator()() const
    {
        if (SpeedUpItem* i = item.get()) i->Show();
    }
};

}  // namespace

// The date is part of the key, so a new day counts from 0 without a reset.
std::string SpeedUpItem::TodayKey() { return "SpeedUp" + engine::Platform::current().clock().now().formatMDY(); }

int SpeedUpItem::UsesToday() { return prefs().getInt(TodayKey(), 0); }

void SpeedUpItem::awake()
{
    ComponentEx::awake();
    Instance = this;
    _slide.Bind(gameObject(), SideBarSlide::kOfferDistance);
}

void SpeedUpItem::start()
{
    if (GameManager* gm = GameManager::Instance.get()) gm->SpeedUpShow.push_back(ShowRelay{engine::Ref<SpeedUpItem>(this)});
    if (!txtCD) txtCD = gameObject().getComponentInChildren<engine::Text>(true);
    if (const GF::AdsParameter* row = GF::DataManager::Instance().GetAdsParameter(10)) data = *row;
    // Parameter4 is the length of a speed-up in seconds. If it is 120, a stored 120 or no stored
    // value means idle, while a stored 45 means a run with 45 seconds left.
    const int full = static_cast<int>(data.Parameter4);
    const int left = prefs().getInt(IndexKey("SpeedUp"), full);
    if (left == full) {
        cd = full;
        // An offer that was out comes back without a roll of its own, but through Show, which
        // still checks the gate and the day's limit.
        if (prefs().getInt(IndexKey("SpeedUpShow"), 0) == 1) {
            engine::Ref<SpeedUpItem> self(this);
            _delayedShow = GF::GFUtil::Instance().Delay2Do(0.05f, [self] {
                if (SpeedUpItem* item = self.get()) item->Show();
            });
        } else {
            ScheduleRoll();
            _slide.SetHolderActive(false);
        }
        return;
    }
    // A speed-up was running when the map was left: it goes on with the seconds it had.
    isShow = true;
    cd = left;
    _slide.PlaceOut();
    // A resumed run is not a new use of the day, hence false.
    SpeedUp(false);
}

void SpeedUpItem::onDestroy()
{
    tweener.kill();
    _roll.kill();
    _delayedShow.kill();
    prefs().setInt(IndexKey("SpeedUp"), cd);
    prefs().setInt(IndexKey("SpeedUpShow"), isShow ? 1 : 0);
    if (GameManager* gm = GameManager::Instance.get()) {
        std::erase_if(gm->SpeedUpShow, [this](const std::function<void()>& f) {
            // target finds the functor by its exact type, which is why the relay is a named struct
            // and not a lambda.
            const ShowRelay* relay = f.target<ShowRelay>();
            return relay && (relay->item.get() == this || !relay->item);
        });
    }
    // Another item may have put itself into Instance in its awake; that entry is left alone.
    if (Instance.get() == this) Instance = nullptr;
    ComponentEx::onDestroy();
}

std::vector<std::string> SpeedUpItem::ListNotificationInterests() { return {GF::MVC::MSG::MiniGame}; }

void SpeedUpItem::HandleNotification(GF::MVC::INotification& notification)
{
    // A body that is not a bool leaves the state as it was.
    if (const bool* on = notification.Body().tryGet<bool>()) _miniGame = *on;
}

bool SpeedUpItem::GateOpen() const
{
    return prefs().hasKey("GodManGuide") || GF::DataManager::Instance().config.ShowAllAdsPosition;
}

SpeedUpItem::Draw SpeedUpItem::RollOnce()
{
    if (static_cast<float>(UsesToday()) >= data.Parameter1) return Draw::Stopped;
    const float r = engine::Platform::current().random().value();
    // With a Parameter3 of 0.2 a draw of 0.15 wins and one of 0.6 loses; a draw equal to the
    // chance wins.
    return r > data.Parameter3 ? Draw::Lost : Draw::Won;
}

void SpeedUpItem::ScheduleRoll()
{
    _roll.kill();
    engine::Ref<SpeedUpItem> self(this);
    _roll = GF::GFUtil::Instance().Delay2Do(kRollSeconds, [self] {
        if (SpeedUpItem* item = self.get()) item->ShowEvent();
    });
}

void SpeedUpItem::ShowEvent()
{
    switch (RollOnce()) {
    case Draw::Stopped:
        // No new wait is set, so the rolls stop here once the day's uses are spent.
        return;
    case Draw::Lost:
        ScheduleRoll();
        return;
    case Draw::Won:
        if (!isShow) Show();
        return;
    }
}

void SpeedUpItem::Show()
{
    if (!GateOpen()) {
        // Before the god of wealth has been met the offer only rolls: won rolls follow one
        // another until one is lost. A chance of 1 would never lose, so the chain is capped.
        for (int i = 0; i < kMaxChainedRolls; ++i) {
            const Draw draw = RollOnce();
            if (draw == Draw::Stopped) return;
            if (draw == Draw::Lost || isShow) break;
        }
        if (!isShow) ScheduleRoll();
        return;
    }
    // The game manager's list calls Show without a draw, so the day's limit has to be checked here
    // as well.
    if (static_cast<float>(UsesToday()) >= data.Parameter1 || isShow) return;
    isShow = true;
    _roll.kill();
    SetPicture(0);
    if (txtCD) txtCD->gameObject().setActive(false);
    _slide.Show();
}

void SpeedUpItem::Click()
{
    if (isClick) return;
    isClick = true;
    if (UIManager* ui = UIManager::Instance.get()) {
        try {
            // The popup is given the uses left today: a limit of 5 with 2 used gives 3.
            ui->OpenUI(EUITYPE::UISpeedUp, {data.Parameter1 - static_cast<float>(UsesToday())});
        } catch (const std::exception& e) {
            // Without its popup the offer stays out and a later tap tries again.
            isClick = false;
            MyDebug::LogError(std::string("SpeedUpItem: ") + e.what());
        }
    }
}

void SpeedUpItem::ClickByGuide()
{
    prefs().setInt("GuideSpeedUp", 1);
    Click();
}

void SpeedUpItem::SpeedUp(bool needAdd)
{
    // NormalEventItem draws for its offers once this key exists.
    prefs().setInt("SpeedUpGuide", 1);
    isClick = true;
    _running = true;
    // A mini-game keeps the time scale at 1; its return brings the speed-up's scale back.
    if (_miniGame) {
        if (GameManager* gm = GameManager::Instance.get()) gm->timeSpeed = kSpeedUpScale;
    } else {
        engine::Engine::current().time().setTimeScale(kSpeedUpScale);
    }
    SendNotification(GF::MVC::MSG::SpeedUp, true);
    if (needAdd) prefs().setInt(TodayKey(), UsesToday() + 1);
    if (txtCD) txtCD->gameObject().setActive(true);
    SetPicture(1);
    // An earlier countdown would go on writing cd beside the new one.
    tweener.kill();
    engine::Ref<SpeedUpItem> self(this);
    ShowCountdown();
    // The value falls from cd to 0 in cd real seconds, so one unit is one second. On game time at
    // scale 2, a run of 60 would be over in 30.
    tweener = engine::TweenManager::current()
                  .fromTo<int>(this, [self](int v) {
                      if (SpeedUpItem* item = self.get()) {
                          item->cd = v;
                          item->ShowCountdown();
                      }
                  },
                               cd, 0, static_cast<float>(cd))
                  .setEase(engine::Ease::Linear)
                  .setClock(engine::TweenTime::Real)
                  .onComplete([self] {
                      if (SpeedUpItem* item = self.get()) item->Over();
                  });
}

void SpeedUpItem::ShowCountdown()
{
    // 125 seconds are shown as 02:05.
    if (txtCD) txtCD->setText(fmt::format("{:02}:{:02}", cd / 60, cd % 60));
}

void SpeedUpItem::Over()
{
    tweener.kill();
    _running = false;
    if (!_miniGame) engine::Engine::current().time().setTimeScale(1.f);
    isShow = false;
    SendNotification(GF::MVC::MSG::SpeedUp, false);
    engine::Ref<SpeedUpItem> self(this);
    // isClick stays set until the button is in, so a tap during the slide opens nothing, and the
    // wait for the next roll starts from there.
    _slide.Hide([self] {
        SpeedUpItem* item = self.get();
        if (!item) return;
        item->isClick = false;
        // Back to the full length, which start reads as nothing running.
        item->cd = static_cast<int>(item->data.Parameter4);
        item->ScheduleRoll();
    });
}

void SpeedUpItem::SetPicture(std::size_t index)
{
    // An index past the list or an unset entry keeps the present picture.
    if (index >= sp.size() || !sp[index]) return;
    if (engine::Image* image = gameObject().getComponent<engine::Image>()) image->setSprite(sp[index]);
}

void SpeedUpItem::fields(engine::FieldVisitor& v)
{
    ComponentEx::fields(v);
    v.field("txtCD", txtCD);
    v.field("sp", sp);
}
