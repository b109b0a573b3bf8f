/*
 * Runs one offer as a cycle: ScheduleRoll waits, Show draws, and a won draw brings the button out
 * through ShowEvent. Click hands the offer to UIGetMoney, whose answer slides the button back and
 * starts the next wait. At most one roll is pending, because ScheduleRoll kills the old one first.
 * Whether the offer was out is stored on destruction, and start reads it to bring the offer back.
 */
#include "ui/offers/NormalEventItem.h"

#include "data/DataManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/assets/AssetManager.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/util/GFUtil.h"
#include "ui/offers/UIGetMoney.h"

namespace {

constexpr float kDefaultRollSeconds = 300.f;
// The student offer stays back once two buses have come since the last exam.
constexpr int kStudentOffersPerExam = 2;

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

}  // namespace

void NormalEventItem::awake()
{
    ComponentEx::awake();
    _slide.Bind(btn ? btn->gameObject() : gameObject(), SideBarSlide::kOfferDistance);
}

std::string NormalEventItem::ShowKey() const
{
    // Scene 2 and event "4" give "2NormalEventShow4", so the same event in another scene keeps its
    // own state.
    return std::to_string(MyClient::SceneIndex) + "NormalEventShow" + data.EventId;
}

float NormalEventItem::RollSeconds() const
{
    return data.EventIntervalTime > 0.f ? data.EventIntervalTime : kDefaultRollSeconds;
}

void NormalEventItem::start()
{
    // The record replaces the template's data as a whole, so this comes before NeedShow, the icon
    // and the interval are read. Without a record the template's values stay in use.
    if (const GF::NormalEventData* record = GF::DataManager::Instance().GetNormalEventData(data.EventId)) data = *record;
    if (!data.NeedShow) {
        _slide.SetHolderActive(false);
        return;
    }
    if (btn) {
        if (auto icon = AssetManager::Instance().LoadAsset<engine::Sprite>("eventicon", data.BtnIcon))
            if (auto* image = btn->gameObject().getComponent<engine::Image>()) image->setSprite(icon);
        btn->onClick().addListener(*this, [this] { Click(); });
    }
    // An offer that was out when the button was destroyed comes back without a new draw or a check
    // of the daily limit.
    if (prefs().getInt(ShowKey(), 0) == 1) {
        engine::Ref<NormalEventItem> self(this);
        _delayedShow = GF::GFUtil::Instance().Delay2Do(0.05f, [self] {
            if (NormalEventItem* item = self.get()) item->ShowEvent();
        });
        return;
    }
    ScheduleRoll();
    _slide.SetHolderActive(false);
}

void NormalEventItem::onDestroy()
{
    _roll.kill();
    _delayedShow.kill();
    if (!data.EventId.empty() && data.NeedShow) prefs().setInt(ShowKey(), isShow ? 1 : 0);
    ComponentEx::onDestroy();
}

void NormalEventItem::ScheduleRoll()
{
    _roll.kill();
    engine::Ref<NormalEventItem> self(this);
    _roll = GF::GFUtil::Instance().Delay2Do(RollSeconds(), [self] {
        if (NormalEventItem* item = self.get()) item->Show();
    });
}

void NormalEventItem::Show()
{
    if (_stopped || isShow) return;
    // With neither the key nor the config switch there is no draw, but the wait starts again so
    // that the offer can still come later. SpeedUpItem::SpeedUp sets the key.
    if (prefs().hasKey("SpeedUpGuide") || GF::DataManager::Instance().config.ShowAllAdsPosition) {
        if (prefs().getInt(UIGetMoney::TakenTodayKey(data.EventId), 0) >= data.DailyLimit) {
            // Done for as long as this button lives, even past midnight.
            _stopped = true;
            _roll.kill();
            return;
        }
        const float r = engine::Platform::current().random().value();
        const bool studentsLeft =
            data.EventId != "4" ||
            prefs().getInt("TemporaryCount" + std::to_string(MyClient::SceneIndex), 0) < kStudentOffersPerExam;
        // With a Probability of 0.3 a draw of 0.25 wins and one of 0.4 loses; a loss goes on to
        // the next wait.
        if (r <= data.Probability && studentsLeft) {
            ShowEvent();
            return;
        }
    }
    ScheduleRoll();
}

void NormalEventItem::ShowEvent()
{
    MyDebug::Log("显示事件:" + data.EventId);
    isShow = true;
    _asked = false;
    _roll.kill();
    _slide.Show();
}

void NormalEventItem::Click()
{
    // One answer per offer: taps while it is asked or sliding away do nothing.
    if (!isShow || _asked) return;
    _asked = true;
    engine::Ref<NormalEventItem> self(this);
    // The answer's value is not looked at: either way the button goes back, and the next wait
    // begins when the slide has ended.
    UIGetMoney::Open(data, [self](bool) {
        NormalEventItem* item = self.get();
        if (!item) return;
        item->isShow = false;
        item->_slide.Hide([self] {
            if (NormalEventItem* i = self.get()) i->ScheduleRoll();
        });
    });
}

void NormalEventItem::fields(engine::FieldVisitor& v)
{
    ComponentEx::fields(v);
    v.field("EventId", data.EventId);
    v.field("btn", btn);
}
