/*
 * Turns taps on the flag into a counted series of spoken lines that ends in an offer window. A tap
 * first has to pass the map focus, the silence after a decline and the stored "Superise01" key;
 * then Combie decides between the next line and the window. Each line restarts a countdown routine
 * that sets Combie back to 0, so a pause breaks the series.
 */
#include "stations/events/Superise.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/Wait.h"
#include "engine/ui/WorldText.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "stations/events/EventTapGate.h"

#include <array>
#include <charconv>
#include <exception>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

constexpr const char* kRoutine = "DoCD";

}  // namespace

void Superise::fields(engine::FieldVisitor& v)
{
    v.field("objToast", objToast);
    v.field("text", text);
    v.field("objFlag", objFlag);
    v.field("objCNFlag", objCNFlag);
    v.field("objOSFlag", objOSFlag);
}

void Superise::awake()
{
    const MyClient* client = MyClient::Instance.get();
    // Without a client the language counts as English, so objOSFlag is taken.
    const bool english = !client || client->language == SystemLanguage::English;
    objFlag = english ? objOSFlag : objCNFlag;
    if (prefs().hasKey("Superise01"))
        if (engine::GameObject* flag = objFlag.get()) flag->transform().setLocalScale({1.f, 1.f, 1.f});
}

std::optional<engine::DateTime> Superise::PassTime()
{
    if (!prefs().hasKey("Superise01PassTime")) return std::nullopt;
    const std::string stored = prefs().getString("Superise01PassTime");
    if (std::optional<engine::DateTime> when = MyClient::ParseLoginTime(stored)) return when;
    // Only the offer writes it; anything else is a wrecked save and must not keep the flag shut.
    MyDebug::LogError("Superise01PassTime is not a date, taken as absent: " + stored);
    return std::nullopt;
}

// to_chars ignores the locale and writes the shortest digits that read back as the same double:
// noon on 1 January 2000 gives "36526.5". It adds no terminator, hence the length taken from
// res.ptr.
std::string Superise::OADateText(const engine::DateTime& moment)
{
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), moment.oaDate(), std::chars_format::fixed);
    return std::string(buf.data(), res.ptr);
}

void Superise::onPointerClick(engine::PointerEventData&)
{
    if (!EventTapGate::MapHasFocus()) return;
    if (const std::optional<engine::DateTime> declined = PassTime()) {
        const engine::DateTime now = engine::Platform::current().clock().now();
        // Declined at 10:00, a tap at 14:59 is ignored and one at 15:00 counts again.
        if (now < declined->addSeconds(kSilentHours * 3600.0)) return;
    }
    if (prefs().hasKey("Superise01")) return;
    // Combie stays at 5 here and the countdown is not restarted, so further taps open the offer
    // again until 10 s after the fifth line.
    if (Combie >= static_cast<int>(MSG.size())) {
        if (UIManager* ui = UIManager::Instance.get()) {
            try {
                ui->OpenUI(EUITYPE::UISuperise);
            } catch (const std::exception& e) {
                MyDebug::LogError(std::string("Superise: the surprise offer does not open: ") + e.what());
            }
        }
        return;
    }
    ShowLine();
}

// Needs Combie below MSG.size(), which the click handler checks before calling.
void Superise::ShowLine()
{
    if (engine::WorldText* line = text.get())
        line->setText(MyClient::Localized(MSG[static_cast<std::size_t>(Combie)], MSG[static_cast<std::size_t>(Combie)]));
    // Both the growing and the shrinking tween are kept in toastTweener, so this one kill also
    // stops a pending shrink from closing the new bubble.
    toastTweener.kill();
    if (engine::GameObject* bubble = objToast.get()) {
        bubble->transform().setLocalScale({0.f, 0.f, 0.f});
        // The tween can outlive the flag, so the callback goes through a reference that reads as
        // null once the flag is gone.
        const engine::Ref<Superise> self(*this);
        toastTweener = engine::TransformTweens::scaleTo(*bubble, 10.f, 0.25f)
                           .setEase(engine::Ease::OutBack)
                           .setClock(engine::TweenTime::Game)
                           .onComplete([self] {
                               Superise* flag = self.get();
                               if (!flag || !flag->objToast) return;
                               flag->toastTweener = engine::TransformTweens::scaleTo(*flag->objToast, 0.f, 0.25f)
                                                        .setEase(engine::Ease::InBack)
                                                        .setDelay(2.f)
                                                        .setClock(engine::TweenTime::Game);
                           });
    }
    ++Combie;
    // Without the stop, taps at 0 s and 8 s would leave the first countdown to clear the series at
    // 10 s, only 2 s after the second tap.
    stopRoutine(std::string_view(kRoutine));
    startRoutine(DoCD(), kRoutine);
}

engine::Routine Superise::DoCD()
{
    // Real seconds, unlike the toast's game time, so the game's speed does not change the time
    // allowed between taps.
    co_await engine::Wait::realSeconds(kSeriesSeconds);
    Combie = 0;
}
