/*
 * Runs the cycle of the side-bar scratch-card button: wait, roll, slide out on a win, open the
 * panel on a tap, slide back and wait again. The isShow flag ties the steps together, blocking
 * rolls while the card is out and taps while it is not. It is stored on destruction, so a card
 * that was out comes back without a new roll.
 */
#include "ui/offers/GGLItem.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Map.h"

#include <exception>
#include <string>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }
// The date is part of the key, so a new day finds no entry and counts from 0.
std::string UsedTodayKey() { return "GGLEvent" + engine::Platform::current().clock().now().formatMDY(); }

}  // namespace

void GGLItem::awake()
{
    ComponentEx::awake();
    Instance = this;
    _slide.Bind(gameObject(), SideBarSlide::kOfferDistance);
}

void GGLItem::start()
{
    if (const GF::AdsParameter* row = GF::DataManager::Instance().GetAdsParameter(13)) data = *row;
    // Parameter12 switches the whole offer: at 0 the holder is hidden and neither a roll nor a tap
    // listener is set up.
    _used = data.Parameter12 != 0.f;
    if (!_used) {
        _slide.SetHolderActive(false);
        return;
    }
    if (auto* button = gameObject().getComponent<engine::Button>()) button->onClick().addListener(*this, [this] { Click(); });
    if (prefs().getInt("GGLShow", 0) == 1) {
        engine::Ref<GGLItem> self(this);
        _delayedShow = GF::GFUtil::Instance().Delay2Do(0.05f, [self] {
            if (GGLItem* item = self.get()) item->ShowGGL();
        });
        return;
    }
    ScheduleRoll();
    _slide.SetHolderActive(false);
}

void GGLItem::onDestroy()
{
    _roll.kill();
    _delayedShow.kill();
    // With the offer switched off, the stored state is left as it was.
    if (_used) prefs().setInt("GGLShow", isShow ? 1 : 0);
    if (Instance.get() == this) Instance = nullptr;
    ComponentEx::onDestroy();
}

void GGLItem::ScheduleRoll()
{
    // Drops a roll still pending, so at most one is waiting.
    _roll.kill();
    engine::Ref<GGLItem> self(this);
    _roll = GF::GFUtil::Instance().Delay2Do(data.Parameter2, [self] {
        if (GGLItem* item = self.get()) item->Show();
    });
}

void GGLItem::Show()
{
    if (isShow) return;
    // At the day's limit no new roll is scheduled, which ends the cycle. With Parameter1 at 5, a
    // count of 4 still rolls and 5 stops.
    if (static_cast<float>(prefs().getInt(UsedTodayKey(), 0)) >= data.Parameter1) return;
    // Parameter3 is the chance of a win: at 0.3, a draw of 0.25 brings the card out, while 0.31
    // waits another interval.
    if (engine::Platform::current().random().value() > data.Parameter3) {
        ScheduleRoll();
        return;
    }
    ShowGGL();
}

void GGLItem::ShowGGL()
{
    isShow = true;
    _roll.kill();
    _slide.Show();
}

void GGLItem::Click()
{
    if (!isShow) return;
    GF::Map* map = GF::Map::Instance.get();
    const int income = map ? map->GetTotalGain(1) : 0;
    if (UIManager* ui = UIManager::Instance.get()) {
        // A panel that fails to open is logged, and the card still goes back and rolls again.
        try {
            ui->OpenUI(EUITYPE::UIGGL, {income});
        } catch (const std::exception& e) {
            MyDebug::LogError(std::string("GGLItem: ") + e.what());
        }
    }
    // Answered by the tap: the card goes back and the next roll waits its interval.
    isShow = false;
    engine::Ref<GGLItem> self(this);
    // The next wait starts when the slide reports back, not at the tap.
    _slide.Hide([self] {
        if (GGLItem* item = self.get()) item->ScheduleRoll();
    });
}
