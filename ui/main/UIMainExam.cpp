// The main screen's exam cycle: the countdown on real time, the offered exam button, the 90 s
// exam on game time, the results route and the postponement.
#include "ui/main/UIMain.h"

#include "engine/core/GameObject.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace {

using GF::MVC::MSG;

// Serves as both the start value and the duration of the exam tween, so the value falls by one per
// second of tween time. Changing it keeps the two in step.
constexpr int kExamSeconds = 90;
constexpr int kPostponedCountdown = 180;
constexpr int kAfterResultsCountdown = 300;
// A relative distance: OfferExam adds it to wherever the button stands, and OnExamBack undoes it
// by restoring the stored rest position.
constexpr float kButtonSlide = 280.f;
constexpr int kExamGuide = 10;

void SendEvent(EventID id)
{
    if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get()) sdk->SendEvent(id, "", "");
}

// A missing map, a missing building and a building at level 0 all read as not built, so callers
// need no null checks of their own.
bool Built(const char* name)
{
    const GF::Map* map = GF::Map::Instance.get();
    const GF::Building* building = map ? map->FindBuilding(name) : nullptr;
    return building && building->Level >= 1;
}

std::string Localized(const char* id)
{
    return MyClient::Localized(id);
}

// The index must be below the child count. A button with fewer children is left alone, so an index
// of 2 needs at least three children.
void ShowChild(engine::Button* button, std::size_t index, bool shown)
{
    if (button && button->gameObject().childCount() > index) button->gameObject().child(index)->setActive(shown);
}

}  // namespace

// Each map has its own condition: one building on map 0, a star count of at least 1 on map 1, one
// of four grounds on map 2. Any other index, or a missing manager on map 1, gives false.
bool UIMain::ExamAvailable() const
{
    switch (MyClient::SceneIndex) {
    case 0:
        return Built("M1kemu2");
    case 1: {
        const GameManager* gm = GameManager::Instance.get();
        return gm && gm->GetStarCount() >= 1;
    }
    case 2:
        return Built("M3yalujichangdi") || Built("M3wajuejichangdi") || Built("M3zhuangzaijichangdi") ||
               Built("M3zhatuchechangdi");
    default:
        return false;
    }
}

// One countdown at a time: a second start while one runs would only count the same stored
// value down twice as fast.
void UIMain::StartExamCountdown()
{
    if (m_examCountdown.running()) return;
    m_examCountdown = startRoutine(ExamCountdown(MyClient::SceneIndex), "ExamCountdown");
}

// The scene index is a parameter, so the routine remembers which map it was started for and
// compares it with the current one on both sides of the wait.
engine::Routine UIMain::ExamCountdown(int sceneIndex)
{
    // Each step counts down from the stored value as it stands, so a restart at 300 s during
    // the count is followed; and it stops with its map, never writing the next map's key.
    while (MyClient::SceneIndex == sceneIndex) {
        GameManager* gm = GameManager::Instance.get();
        if (!gm) co_return;
        // Leaves the loop rather than the routine: a count that has reached 0, or was 0 from the
        // start, goes on to the offer below, while the co_return exits skip it.
        if (gm->ExamCD() <= 0) break;
        co_await engine::Wait::realSeconds(1.f);
        // The map can change during the second just waited. Without this second check that second
        // would be taken from the new map's countdown.
        if (MyClient::SceneIndex != sceneIndex) co_return;
        // The manager is fetched again because the one read before the wait may be gone by now.
        if (GameManager* now = GameManager::Instance.get()) now->SetExamCD(std::max(0, now->ExamCD() - 1));
    }
    // The flag keeps a button that is already on offer from sliding a second time.
    if (MyClient::SceneIndex == sceneIndex && !isShowExam) OfferExam();
}

// The flag is set even without a button, so the offer counts as made. The holder is activated
// before the slide starts.
void UIMain::OfferExam()
{
    isShowExam = true;
    if (btnExam) {
        if (engine::GameObject* holder = btnExam->gameObject().parent()) holder->setActive(true);
        // The move is relative: two offers without a reset between them would leave the button 560
        // units from its rest position instead of 280.
        engine::TransformTweens::localMoveBy(btnExam->gameObject(), {kButtonSlide, 0.f, 0.f}, 0.25f)
            .setEase(engine::Ease::Linear);
    }
    SendEvent(EventID::exam_showBtn);
    if (!engine::Platform::current().prefs().hasKey("ExamGuide")) startRoutine(WaitForExamGuide(), "ExamGuide");
}

// Polls four times per second of game time until at most one panel is registered, so the guide
// does not start while several are open.
engine::Routine UIMain::WaitForExamGuide()
{
    for (;;) {
        co_await engine::Wait::seconds(0.25f);
        const UIManager* ui = UIManager::Instance.get();
        if (ui && ui->RegisteredUICount() <= 1) break;
    }
    if (GameManager* gm = GameManager::Instance.get()) gm->ShowGuide(kExamGuide, btnExam ? &btnExam->gameObject() : nullptr);
}

void UIMain::OnTestClick()
{
    SendEvent(EventID::exam_entryBtn);
    // Zero is the state set when the exam tween completes. Other values, such as -1 or a running 1
    // to 90, lead to the exam panel instead.
    if (ExamTime == 0) {
        OpenExamResults();
        return;
    }
    UIManager::TryOpenUI(EUITYPE::UIGoExam1, {0});
}

void UIMain::OpenExamResults()
{
    // Leaving 0 at once means that another tap cannot open the results a second time.
    ExamTime = -1;
    SendNotification(MSG::ExamBack);
    SendNotification(MSG::StopExamTask);
    // Stored after both notifications, so it replaces a countdown that a handler may have set
    // while they were being sent.
    if (GameManager* gm = GameManager::Instance.get()) gm->SetExamCD(kAfterResultsCountdown);
    UIManager::TryOpenUI(EUITYPE::UIExamResult);
}

void UIMain::Wait2GoExam()
{
    isExaming = true;
    ExamTime = kExamSeconds;
    ShowChild(btnExam.get(), 1, true);
    const std::string running = Localized("400001");
    // A tween left from an earlier start would write ExamTime alongside the new one and could
    // complete early.
    m_examTween.kill();
    // The callbacks hold this reference rather than a bare pointer and test it on each call, since
    // the tween may outlast the screen.
    const engine::Ref<UIMain> self(*this);
    m_examTween = engine::TweenManager::current()
                      .fromTo<float>(
                          this,
                          [self, running](float v) {
                              UIMain* main = self.get();
                              if (!main) return;
                              // Up, not down: 0 means the results are ready, which only the end says.
                              main->ExamTime = static_cast<int>(std::ceil(v));
                              // At v = 89.4 the ceiling is 90, shown as 01:30; at v = 0.2 it is 1,
                              // shown as 00:01.
                              if (main->txtWaitExam)
                                  main->txtWaitExam->setText(
                                      fmt::format("{} {:02}:{:02}", running, main->ExamTime / 60, main->ExamTime % 60));
                          },
                          static_cast<float>(kExamSeconds), 0.f, static_cast<float>(kExamSeconds))
                      .setEase(engine::Ease::Linear)
                      .onComplete([self] {
                          UIMain* main = self.get();
                          if (!main) return;
                          main->ExamTime = 0;
                          if (main->txtWaitExam) main->txtWaitExam->setText(Localized("400002"));
                          ShowChild(main->btnExam.get(), 2, true);
                      });
}

// Puts the cycle back to its start: tween and flags first, then the stored countdown, the button,
// and last a new count that reads the stored value.
void UIMain::OnExamBack()
{
    // A postponement during the exam cancels it: no results without an exam.
    m_examTween.kill();
    isExaming = false;
    isShowExam = false;
    if (GameManager* gm = GameManager::Instance.get()) gm->SetExamCD(kPostponedCountdown);
    if (btnExam) {
        engine::GameObject& button = btnExam->gameObject();
        // A slide still in progress would go on moving the button after its position is restored,
        // so its tweens are ended first.
        engine::TweenManager::current().kill(button);
        button.transform().setLocalPosition(m_examButtonRest);
        ExamTime = -1;
        ShowChild(btnExam.get(), 1, false);
        ShowChild(btnExam.get(), 2, false);
        if (engine::GameObject* holder = button.parent()) holder->setActive(false);
    } else {
        ExamTime = -1;
    }
    // StartExamCountdown returns at once while a count is running, so the old routine has to be
    // stopped before the new one can start.
    stopRoutine(m_examCountdown);
    StartExamCountdown();
}
