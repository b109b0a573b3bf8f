/*
 * Picks one big task from the live list, measures its progress, and lets the player claim its
 * reward or be led to where it is done. Init chooses the record and copies it, Progress turns its
 * type into a number, and Check compares that number with the target and sets _done, which gates
 * both claim buttons. A claim marks and saves the live record, then runs Init again, so the row
 * moves on by itself. Money messages come back in through HandleNotification, and the go button
 * ends in Lead.
 */
#include "ui/management/BigTaskItem.h"

#include "data/DataManager.h"
#include "data/TaskData.h"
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
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/sdk/Union.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/LiveTaskWorld.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "ui/main/MoneyEffect.h"
#include "ui/main/TaskGuide.h"
#include "ui/management/TaskRowBindings.h"
#include "ui/management/UITask.h"

#include <utility>

namespace {

// These numbers are compared with TaskType in the task records, so they must stay in step with the
// data.
enum BigTaskType { kMiniGames = 1, kExams = 2, kStaff = 3, kEquipment = 4, kBuild = 5, kFacilityProgress = 6, kEarn = 7 };

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

void Show(const engine::Ref<engine::Button>& button, bool shown)
{
    if (button) button->gameObject().setActive(shown);
}

std::string Currency(float value) { return GF::GFUtil::Instance().FormatCurrency(value, 2); }

}  // namespace

void BigTaskItem::fields(engine::FieldVisitor& v)
{
    ComponentEx::fields(v);
    BindTaskRowFields(v, *this);
}

void BigTaskItem::operations(engine::OperationTable<BigTaskItem>& ops) { AddTaskRowOperations(ops); }

// Scene and task index are both in the key, so scene 2 with index 5 gives BigTask2_5 and scenes
// don't share targets.
std::string BigTaskItem::MoneyTargetKey(int index)
{
    return "BigTask" + std::to_string(MyClient::SceneIndex) + "_" + std::to_string(index);
}

std::string BigTaskItem::MiniGameKey(int index)
{
    return "BigMiniGameTimes" + std::to_string(MyClient::SceneIndex) + std::to_string(index);
}

void BigTaskItem::start() { Init(); }

std::vector<std::string> BigTaskItem::ListNotificationInterests() { return {GF::MVC::MSG::ReCheckMoney}; }

void BigTaskItem::HandleNotification(GF::MVC::INotification&)
{
    // Only an earning task follows money messages; the other types are measured again when Init
    // runs.
    if (_listIndex < 0 || _taskData.TaskType != kEarn) return;
    // The target is fixed at the first showing with an income.
    if (_awaitingIncome) {
        Init();
        return;
    }
    const GameManager* gm = GameManager::Instance.get();
    Check(gm ? static_cast<int>(gm->EarnMonry) : 0);
}

void BigTaskItem::Init()
{
    std::vector<GF::BigTaskData>& tasks = GF::DataManager::Instance().GetAllBigTask();
    _listIndex = -1;
    _done = false;
    _awaitingIncome = false;
    if (tasks.empty()) {
        gameObject().setActive(false);
        return;
    }
    // Assumes all tasks are claimed until the loop finds an open one; otherwise the last entry
    // stays chosen.
    isLast = true;
    std::size_t shown = tasks.size() - 1;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (!tasks[i].IsComplete) {
            shown = i;
            isLast = false;
            break;
        }
    GF::BigTaskData& live = tasks[shown];
    if (isLast) {
        // Saved with the next claim, so the repetition survives a restart.
        live.IsComplete = false;
        live.Number = kRepeatTarget;
        // The new index leads to new preference keys, so a repeated money task works out a new
        // target instead of reading the old one. With IsComplete cleared, a further Init finds
        // this record as an open task and does not raise the index again.
        live.Index += 1;
    }
    _listIndex = static_cast<int>(shown);
    _taskData = live;

    if (txtDes) txtDes->setText(MyClient::Localized(_taskData.Des2, _taskData.Des2));
    _reward = _taskData.RewardValue;
    if (txtReward) txtReward->setText("+" + Currency(static_cast<float>(_reward)));

    // An unknown task type gives no value, so Check is skipped and _done stays false.
    if (const std::optional<int> value = Progress()) Check(*value);
}

// Needs a valid _listIndex, which Init sets first. It is more than a query: the first showing of a
// mini-game or money task also resets its counter and writes a preference.
std::optional<int> BigTaskItem::Progress()
{
    GameManager* gm = GameManager::Instance.get();
    GF::Map* map = GF::Map::Instance.get();
    const LiveTaskWorld world;
    GF::BigTaskData& live = GF::DataManager::Instance().GetAllBigTask()[static_cast<std::size_t>(_listIndex)];
    switch (_taskData.TaskType) {
    case kMiniGames: {
        const std::string key = MiniGameKey(_taskData.Index);
        // The key marks that the task has been shown. Without it each Init would set the counter
        // back to zero; with it only games from before the first showing are dropped.
        if (!prefs().hasKey(key)) {
            if (gm) gm->BigMiniGameTimes = 0;
            prefs().setInt(key, 1);
        }
        return gm ? gm->BigMiniGameTimes : 0;
    }
    case kExams:
        return gm ? gm->TestTimes : 0;
    case kStaff:
        return GF::TaskGoal::StaffOfType(world, _taskData.Target);
    case kEquipment:
        return GF::TaskGoal::EquipmentsAtLevel(world, _taskData.Target, _taskData.Level);
    case kBuild:
        return world.BuildingLevel(_taskData.Target).value_or(0);
    case kFacilityProgress:
        // The fraction becomes a whole percentage, cut and not rounded: 0.755 counts as 75.
        return static_cast<int>(world.BuildingProgress(_taskData.Target).value_or(0.f) * 100.f);
    case kEarn: {
        const std::string key = MoneyTargetKey(_taskData.Index);
        if (prefs().hasKey(key)) {
            live.Number = prefs().getInt(key, 0);
        } else {
            const int gain = map ? map->GetTotalGain(1) : 0;
            if (gain <= 0) {
                // No income, no target: claimable at once otherwise. Fixed once the school earns.
                _awaitingIncome = true;
                // Only the copy is zeroed. live.Number keeps its multiplier, which is still needed
                // when income appears.
                _taskData.Number = 0;
                return 0;
            }
            // Earnings count from the moment the target is fixed. The record's number is a
            // multiplier until then: an income of 50 with the repeat target 30 gives 1500, and the
            // stored key stops it from being multiplied again.
            if (gm) gm->EarnMonry = 0.f;
            live.Number = gain * live.Number;
            prefs().setInt(key, live.Number);
        }
        _taskData.Number = live.Number;
        return gm ? static_cast<int>(gm->EarnMonry) : 0;
    }
    default:
        return std::nullopt;
    }
}

// With value 600 and target 1500 the bar fills to 0.4 and the go button shows; from 1500 on the
// claim buttons replace it. A money task without income has target 0, which _awaitingIncome keeps
// from counting as reached and the target check keeps out of the division.
void BigTaskItem::Check(int value)
{
    const int target = _taskData.Number;
    _done = !_awaitingIncome && value >= target;
    if (imgProgress)
        imgProgress->setFillAmount(_done ? 1.f : (target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 0.f));
    if (tlgIcon) tlgIcon->setIsOnWithoutNotify(_done);
    Show(btnGet, _done);
    Show(btnGo, !_done);
    if (txtProgress)
        txtProgress->setText(Currency(static_cast<float>(value)) + "/" + Currency(static_cast<float>(target)));
    Show(btnDouble, _done);
    if (btnDouble && btnDouble->gameObject().childCount() > 1) btnDouble->gameObject().child(1)->setActive(true);
}

void BigTaskItem::OnGetClick() { Claim(_reward); }

void BigTaskItem::OnDoubleClick()
{
    if (!_done || _claiming) return;
    // Blocks a second video and also the plain claim while this one is running.
    _claiming = true;
    // The row may be gone when the video ends, so the callback holds a reference it can test
    // instead of a bare this.
    const engine::Ref<BigTaskItem> self(*this);
    GF::Union::Instance().ShowRewardVideoAd(AdsType::taskdoublereward, [self](bool success) {
        BigTaskItem* row = self.get();
        if (!row) return;
        // Must be cleared before Claim, which refuses to run while it is set. It is cleared after
        // a failed video too, so the buttons work again.
        row->_claiming = false;
        if (success) row->Claim(row->_reward * 2);
    });
}

void BigTaskItem::Claim(int reward)
{
    if (!_done || _claiming || _listIndex < 0) return;
    std::vector<GF::BigTaskData>& tasks = GF::DataManager::Instance().GetAllBigTask();
    if (_listIndex >= static_cast<int>(tasks.size())) return;
    GF::BigTaskData& live = tasks[static_cast<std::size_t>(_listIndex)];
    if (live.IsComplete) return;
    GameManager* gm = GameManager::Instance.get();
    // Both counters run across tasks, so they go back to zero here; otherwise the next task of the
    // same type would start with the progress already paid for.
    if (gm && live.TaskType == kExams) gm->TestTimes = 0;
    if (gm && live.TaskType == kMiniGames) gm->BigMiniGameTimes = 0;
    // Marked before the reward and the message go out, so an Init from here on passes over this
    // task.
    live.IsComplete = true;
    GF::DataManager::Instance().SaveBigTaskData();
    MoneyEffect::Burst("diamond");
    if (gm) gm->AddDiamond(static_cast<float>(reward), 0.f);
    SendNotification(GF::MVC::MSG::UpdateTaskMsg);
    Init();
}

void BigTaskItem::OnGoClick()
{
    if (_listIndex < 0) return;
    // Both place checks come before the panel closes, so it stays open when the target place is
    // not ready.
    if (_taskData.TaskType == kEquipment && !TaskGuide::EquipmentPlaceReady(_taskData.Target)) return;
    if (_taskData.TaskType == kStaff && !TaskGuide::StaffPlaceReady(_taskData.Eid)) return;
    UIManager* ui = UIManager::Instance.get();
    // The panel's close runs once however often go is tapped, and not while another panel covers it.
    if (auto* panel = ui ? dynamic_cast<UITask*>(ui->GetUI(EUITYPE::UITask)) : nullptr) {
        // The task is captured by value and Lead is static, so the step doesn't depend on this row
        // once the panel has closed.
        panel->Close([task = _taskData] { Lead(task); });
        return;
    }
    GoCallback();
}

void BigTaskItem::GoCallback() { Lead(_taskData); }

// Exam and earning tasks have no place to go to and end in the default case. Where a lookup finds
// no building or equipment, nothing happens.
void BigTaskItem::Lead(const GF::BigTaskData& task)
{
    GF::Map* map = GF::Map::Instance.get();
    if (!map) return;
    switch (task.TaskType) {
    case kMiniGames:
        TaskGuide::OpenMiniGameHub();
        break;
    case kEquipment:
        if (GF::Equipment* equipment = TaskGuide::FirstBelowLevel(*map, task.Target, task.Level))
            if (GF::Building* holder = equipment->m_Building.get())
                TaskGuide::LeadToEquipment(GF::TaskData(task), *equipment, *holder);
        break;
    case kStaff:
        if (GF::Building* holder = map->FindBuilding(task.Eid))
            if (GF::Equipment* post = TaskGuide::FreeStaffPost(*holder, task.Target)) TaskGuide::LeadToStaffPost(*post, *holder);
        break;
    case kBuild:
        if (GF::Building* building = map->FindBuilding(task.Target)) TaskGuide::OpenBuildPanel(*building);
        break;
    case kFacilityProgress:
        if (GF::Building* building = map->FindBuilding(task.Target)) {
            TaskGuide::MoveCameraTo(*building);
            const engine::Ref<GF::Building> target(*building);
            // The panel opens after the delay that follows the camera move. The level is read only
            // then, so a facility built in the meantime gets the equipment panel and an unbuilt
            // one the build panel.
            GF::GFUtil::Instance().Delay2Do(TaskGuide::kPanelDelay, [target] {
                GF::Building* b = target.get();
                if (!b) return;
                UIManager::TryOpenUI(b->Level >= 1 ? EUITYPE::UIEquipmentLevelUp : EUITYPE::UIBuild,
                                     {GF::MVC::NotificationValue(b)});
            });
        }
        break;
    default:
        break;
    }
}
