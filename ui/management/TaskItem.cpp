/*
 * Runs one task row: it measures progress, shows the fitting buttons and pays the reward. Init
 * fixes the reward in the prefs and compares Progress with the target, and ShowDone switches
 * between go and get. OnGetClick pays through Claim directly, OnDoubleClick after a rewarded
 * video. The _claimed flag, shared by these paths, blocks a second payment, and Claim ends by
 * having the rows rebuilt.
 */
#include "ui/management/TaskItem.h"

#include "data/DataManager.h"
#include "data/TaskGoal.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/client/MyClient.h"
#include "framework/sdk/Union.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/LiveTaskWorld.h"
#include "simulation/facility/Map.h"
#include "ui/main/MoneyEffect.h"
#include "ui/main/TaskGuide.h"
#include "ui/management/TaskRowBindings.h"

#include <utility>
#include <vector>

namespace {

// The values are those found in TaskData::TaskType, so they must not be renumbered.
enum TaskType { kBuild = 0, kEquipment = 1, kStaff = 2, kStudents = 3, kGraduates = 4, kStars = 5, kMiniGame = -1 };

constexpr int kLowGain = 600;
constexpr int kLowReward = 200;

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

void Show(const engine::Ref<engine::Button>& button, bool shown)
{
    if (button) button->gameObject().setActive(shown);
}

}  // namespace

void TaskItem::fields(engine::FieldVisitor& v)
{
    BindTaskRowFields(v, *this);
}

void TaskItem::operations(engine::OperationTable<TaskItem>& ops) { AddTaskRowOperations(ops); }

// Scene 1 and task 3 give "1TaskId3_", so equal task indexes in different scenes keep separate
// rewards.
std::string TaskItem::RewardKey(int taskIndex)
{
    return std::to_string(MyClient::SceneIndex) + "TaskId" + std::to_string(taskIndex) + "_";
}

// Takes a third of the gain and keeps its leading digit: 1000 gives 333, the loop leaves 3 with
// scale 100, and the reward is 300. Below 600 it is a flat 200, which is also the result at
// exactly 600, so there is no jump at the limit.
int TaskItem::RewardForGain(int gainPerMinute)
{
    if (gainPerMinute < kLowGain) return kLowReward;
    int v = gainPerMinute / 3;
    int scale = 1;
    while (v >= 10) {
        v /= 10;
        scale *= 10;
    }
    return v * scale;
}

int TaskItem::GetReward() const
{
    GF::Map* map = GF::Map::Instance.get();
    // With no map the gain counts as 0, which yields the flat 200.
    return RewardForGain(map ? map->GetTotalGain(1) : 0);
}

std::optional<int> TaskItem::Progress(const GF::TaskData& task, const GF::ITaskWorld& world)
{
    switch (task.TaskType) {
    case kBuild:
        return GF::TaskGoal::BuildingBuilt(world, task.Target) ? 1 : 0;
    case kEquipment:
        return GF::TaskGoal::EquipmentsAtLevel(world, task.Target, task.Level);
    case kStaff:
        return GF::TaskGoal::StaffOfType(world, task.Target);
    case kStudents:
        return world.TotalStudentCount();
    case kGraduates:
        return world.GraduateStudentCount();
    case kStars:
        return world.GetStarCount();
    case kMiniGame:
        return world.MiniGameTimes();
    default:
        // No value means an unknown task type, which differs from a progress of 0: Init then
        // leaves the bar, the text and the get and go buttons untouched.
        return std::nullopt;
    }
}

void TaskItem::Init(int taskIndex, GF::TaskData taskData, std::function<void()> getCallback,
                    std::function<void(std::function<void()>)> goCallback)
{
    _taskIndex = taskIndex;
    _taskData = std::move(taskData);
    _GetCallback = std::move(getCallback);
    _GoCallback = std::move(goCallback);
    _claimed = false;
    if (txtDes) txtDes->setText(MyClient::Localized(_taskData.Des2, _taskData.Des2));

    const std::string key = RewardKey(_taskIndex);
    // The reward is worked out the first time the task is shown and read back afterwards, so later
    // changes in income do not alter the sum on offer.
    if (prefs().hasKey(key)) {
        _reward = prefs().getInt(key, 0);
    } else {
        _reward = GetReward();
        prefs().setInt(key, _reward);
    }
    if (txtReward) txtReward->setText(GF::GFUtil::Instance().FormatCurrency(static_cast<float>(_reward), 2));

    const std::optional<int> progress = Progress(_taskData, LiveTaskWorld());
    if (progress) {
        // A build task counts one building: 1/1 once it stands.
        const int target = _taskData.TaskType == kBuild ? 1 : _taskData.Number;
        const bool done = _taskData.TaskType == kBuild ? *progress == 1 : *progress >= target;
        // 3 of 5 fills 0.6. A target of 0 already counts as done at progress 0, so the division is
        // not reached with it.
        if (imgProgress)
            imgProgress->setFillAmount(done ? 1.f : static_cast<float>(*progress) / static_cast<float>(target));
        if (txtProgress) txtProgress->setText(std::to_string(*progress) + "/" + std::to_string(target));
        ShowDone(done);
    }
    // Reads the state ShowDone has just set, so it must come after it; the double button appears
    // exactly when the get button is active.
    const bool claimable = btnGet && btnGet->gameObject().activeSelf();
    Show(btnDouble, claimable);
    if (btnDouble && btnDouble->gameObject().childCount() > 1) btnDouble->gameObject().child(1)->setActive(true);
}

void TaskItem::ShowDone(bool done)
{
    if (tlgIcon) tlgIcon->setIsOnWithoutNotify(done);
    Show(btnGet, done);
    Show(btnGo, !done);
}

void TaskItem::OnGoClick()
{
    // Equipment and staff tasks need their place ready first; if the check fails, the click ends
    // without calling _GoCallback.
    if (_taskData.TaskType == kEquipment && !TaskGuide::EquipmentPlaceReady(_taskData.Target)) return;
    if (_taskData.TaskType == kStaff && !TaskGuide::StaffPlaceReady(_taskData.Eid)) return;
    if (!_GoCallback) return;
    // The row goes with the panel: the go step carries its own copy of the task.
    _GoCallback([task = _taskData, index = _taskIndex] { TaskGuide::Lead(task, index); });
}

void TaskItem::GoCallback() { TaskGuide::Lead(_taskData, _taskIndex); }

void TaskItem::OnGetClick()
{
    if (_claimed) return;
    Claim(_reward);
}

void TaskItem::OnDoubleClick()
{
    if (_claimed) return;
    // Raised while the video runs, so neither button can claim in the meantime.
    _claimed = true;
    // The row may be destroyed before the video ends; the callback holds this reference instead of
    // a bare this and gives up when it is empty.
    const engine::Ref<TaskItem> self(*this);
    GF::Union::Instance().ShowRewardVideoAd(AdsType::taskdoublereward, [self](bool success) {
        TaskItem* row = self.get();
        if (!row) return;
        // Lowered in either case: Claim refuses while it is set, and after a failed video the
        // player can try again.
        row->_claimed = false;
        if (success) row->Claim(row->_reward * 2);
    });
}

// The live list decides, not the row's copy: a bad index or a task already complete pays nothing
// and leaves _claimed unset. The rebuild callback is copied to a local first, because the rebuild
// can destroy this row and the member holding the function while it is still running.
void TaskItem::Claim(int reward)
{
    if (_claimed) return;
    std::vector<GF::TaskData>& tasks = GF::DataManager::Instance().GetAllTask();
    if (_taskIndex < 0 || _taskIndex >= static_cast<int>(tasks.size())) return;
    GF::TaskData& live = tasks[static_cast<std::size_t>(_taskIndex)];
    if (live.IsComplete) return;
    _claimed = true;
    GameManager* gm = GameManager::Instance.get();
    // Progress for this type is the play counter itself, so it restarts from 0 once the reward is
    // claimed.
    if (live.TaskType == kMiniGame && gm) gm->MiniGameTimes = 0;
    live.IsComplete = true;
    _taskData.IsComplete = true;
    GF::DataManager::Instance().SaveTaskData();
    MoneyEffect::Burst("money");
    if (gm) gm->AddMoney(static_cast<float>(reward));
    // Rebuilds the rows, this one included: nothing of the row is used after it.
    if (std::function<void()> rebuild = _GetCallback) rebuild();
}
