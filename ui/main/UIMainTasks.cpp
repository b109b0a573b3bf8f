// The main screen's task bar: the marker of a reward that is ready, and a tap that leads to the
// map's first open task or pays it when it is done.
#include "ui/main/UIMain.h"

#include "data/DataManager.h"
#include "data/TaskData.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/LiveTaskWorld.h"
#include "simulation/facility/Map.h"
#include "ui/main/MoneyEffect.h"
#include "ui/main/TaskButton.h"
#include "ui/main/TaskGuide.h"

#include <string>

namespace {

using GF::MVC::MSG;

// Limits how many open tasks RefreshTaskBar tests; tasks already paid do not count towards it.
constexpr int kOpenTasksLooked = 2;

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// The values match the numbers in the task data, so they must not be renumbered. The enum is
// unscoped to let them stand as case labels for a plain number.
enum TaskType { kBuild = 0, kEquipment = 1, kStaff = 2, kStudents = 3, kGraduates = 4, kStars = 5, kMiniGame = -1 };

void Funnel(bool due)
{
    if (!due) return;
    if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get()) sdk->SendFunnelEvent();
}

// The first time a task is seen done: its key stored, its completion reported.
void ReportDone(const GF::TaskData& task)
{
    // The key is the task's Des1 text, so tasks that share that text on a device are reported once
    // between them.
    if (prefs().hasKey(task.Des1)) return;
    prefs().setInt(task.Des1, 1);
    GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get();
    if (!sdk) return;
    // Keeps the maps' ids apart by thousands: index 3 on scene 2 gives 3 + 2000 + 1000 = 3003, and
    // index 3 on scene 0 gives 1003.
    const std::string id = std::to_string(task.Index + 1000 * MyClient::SceneIndex + 1000);
    sdk->SendEvent(EventID::af_task, GF::ThinkingSDK::Params{{"af_task_id", id}, {"af_task_desc", task.Des1}});
    const GameManager* gm = GameManager::Instance.get();
    GF::Map* map = GF::Map::Instance.get();
    sdk->SendEvent(EventID::taskCmpPlayer,
                   GF::ThinkingSDK::Params{{"TaskID", id},
                                           {"current_money", GF::GFUtil::NumberText(gm ? gm->GetMoney() : 0.f)},
                                           {"current_diamond", GF::GFUtil::NumberText(gm ? gm->GetDiamond() : 0.f)},
                                           {"current_gains", std::to_string(map ? map->GetTotalGain(1) : 0)}});
}

}  // namespace

// Clears the bar to its neutral look first, then turns the marker on where a reward is ready.
// Without the reset a marker from an earlier refresh would stay after its reward was taken.
void UIMain::RefreshTaskBar()
{
    if (objTaskTips) objTaskTips->setActive(false);
    if (txtTask) {
        txtTask->gameObject().setActive(true);
        txtTask->setText(MyClient::Localized("220004"));
    }
    if (txtMsg) txtMsg->setText("");
    if (txtTaskReward && txtTaskReward->gameObject().parent()) txtTaskReward->gameObject().parent()->setActive(false);
    if (Task)
        if (TaskButton* look = Task->gameObject().getComponent<TaskButton>()) look->Doing();

    const LiveTaskWorld world;
    int looked = 0;
    for (const GF::TaskData& task : GF::DataManager::Instance().GetAllTask()) {
        if (task.IsComplete) continue;
        // The counter is compared before it rises: the first two open tasks see 0 and 1 and are
        // tested, the third sees 2 and ends the loop.
        if (looked++ == kOpenTasksLooked) break;
        // IsCompleted asks whether the goal is met in the live world, while IsComplete is the
        // stored flag that CompleteTask sets on payment. A task that is ready has the first
        // without the second.
        if (!task.IsCompleted(world)) continue;
        if (objTaskTips) objTaskTips->setActive(true);
        ReportDone(task);
    }
    for (const GF::BigTaskData& big : GF::DataManager::Instance().GetAllBigTask()) {
        if (big.IsComplete) continue;
        if (big.IsCompleted(world) && objTaskTips) objTaskTips->setActive(true);
        // Stops after the first big task not yet flagged, whether it is ready or not; later ones
        // are not looked at.
        break;
    }
}

// Acts on one task per tap, the first in list order not yet paid, even when a later one is already
// done.
void UIMain::OnGetTaskClick()
{
    std::vector<GF::TaskData>& tasks = GF::DataManager::Instance().GetAllTask();
    std::size_t k = 0;
    while (k < tasks.size() && tasks[k].IsComplete) ++k;
    if (k == tasks.size()) return;
    GF::TaskData& task = tasks[k];
    // Here k is the position in the whole list, paid tasks included, so the funnel covers the
    // second to the sixth task. Only the equipment and staff cases use it.
    const bool funnelDue = k >= 1 && k <= 5;
    // Evaluated once before the switch, so nothing a case does can change which branch it takes.
    const bool done = task.IsCompleted(LiveTaskWorld());
    GameManager* gm = GameManager::Instance.get();
    if (!GF::Map::Instance.get() || !gm) return;

    switch (task.TaskType) {
    case kBuild:
        if (done) {
            CompleteTask(task);
            break;
        }
        TaskGuide::CloseFacilityPanel();
        TaskGuide::Lead(task, static_cast<int>(k));
        break;
    case kEquipment:
        Funnel(funnelDue);
        if (done)
            CompleteTask(task);
        else
            TaskGuide::Lead(task, static_cast<int>(k));
        break;
    case kStaff:
        if (done) {
            // For a staff task that is done the funnel event follows the payment; for an equipment
            // task it comes before.
            CompleteTask(task);
            Funnel(funnelDue);
            break;
        }
        Funnel(funnelDue);
        TaskGuide::Lead(task, static_cast<int>(k));
        break;
    case kStudents:
    case kGraduates:
    case kStars:
        // These three types close the facility panel in both outcomes, while a build task closes
        // it only when the player still has to be led.
        TaskGuide::CloseFacilityPanel();
        if (done)
            CompleteTask(task);
        else
            TaskGuide::Lead(task, static_cast<int>(k));
        break;
    case kMiniGame:
        if (done) {
            // Clears the count that was played for this task; the result is already held in done,
            // so the reset cannot undo it.
            gm->MiniGameTimes = 0;
            CompleteTask(task);
        } else {
            TaskGuide::Lead(task, static_cast<int>(k));
        }
        break;
    default:
        break;
    }
}

void UIMain::CompleteTask(GF::TaskData& task)
{
    // The task is a reference into the data manager's list, so the flag is part of what is saved
    // next. It is set before the reward is paid, and OnGetTaskClick skips flagged tasks, so
    // another tap moves on instead of paying twice.
    task.IsComplete = true;
    GF::DataManager::Instance().SaveTaskData();
    GameManager* gm = GameManager::Instance.get();
    // Zero pays money; any other reward type pays diamonds.
    if (task.RewardType != 0) {
        MoneyEffect::Burst("diamond");
        if (gm) gm->AddDiamond(static_cast<float>(task.RewardValue), 1.f);
    } else {
        MoneyEffect::Burst("money");
        if (gm) gm->AddMoney(static_cast<float>(task.RewardValue));
    }
    // Sent last, so listeners find both the flag and the new balance in place.
    SendNotification(MSG::UpdateTaskMsg);
}
