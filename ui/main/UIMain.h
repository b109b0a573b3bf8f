#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/time/Tween.h"
#include "engine/ui/UiEvent.h"
#include "framework/ui/UIBase.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace GF {
class Building;
class Equipment;
class TaskData;
}  // namespace GF

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
template <class T>
class OperationTable;
}  // namespace engine

// The main screen over the running map: the school's counters, the buttons to the other
// panels, the running income, the experience bar with the stars and the icon flights. It
// changes nothing itself but through the game manager, and refreshes on its notifications.
class UIMain : public UIBase {
public:
    // Set while the temporary students' bus drives to the school.
    static inline bool HasTemporaryCar = false;

    engine::Ref<engine::Text> txtMoney;
    engine::Ref<engine::Text> txtDiamand;
    engine::Ref<engine::Text> txtGain;
    // Its parent is the counter's frame, which pulses when capacity icons land.
    engine::Ref<engine::Text> txtStudentCount;
    engine::Ref<engine::Text> txtExp;
    engine::Ref<engine::Text> txtStar;
    engine::Ref<engine::Image> imgStarProgress;
    engine::Ref<engine::Button> btnAddMoney;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnEquipment;
    engine::Ref<engine::Button> btnStatistics;
    engine::Ref<engine::Button> btnStaff;
    engine::Ref<engine::Button> btnStar;
    engine::Ref<engine::Button> btnTask;
    engine::Ref<engine::Button> btnRank;
    engine::Ref<engine::Button> btnScene;
    engine::Ref<engine::Button> btnMiniGame;
    engine::Ref<engine::Button> btnTry;
    engine::Ref<engine::Button> btnExam;
    // The task bar, with its texts and the marker of a task whose reward is ready.
    engine::Ref<engine::Button> Task;
    engine::Ref<engine::Text> txtTask;
    engine::Ref<engine::Text> txtMsg;
    engine::Ref<engine::Text> txtTaskReward;
    engine::Ref<engine::GameObject> objTaskTips;
    engine::Ref<engine::Text> txtWaitExam;
    engine::Ref<engine::RectTransform> transUITop;
    engine::Ref<engine::GameObject> objShopTips;
    engine::Ref<engine::GameObject> objGuide;
    // Inactive icon templates of the capacity and key flights.
    engine::Ref<engine::GameObject> objPeople;
    engine::Ref<engine::GameObject> objMiniGameKey;

    // Where the task bar stood when the panel entered.
    engine::Vector3 TaskPos;
    int ExamTime = -1;
    bool isExaming = false;
    bool isShowExam = false;
    bool isInit = false;

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void OnEnter() override;
    void OnResume() override;
    void OnPause() override;
    void OnExit() override;

    // The facility panel's close callback; it makes no offer.
    void ShowAdsTips() {}

    void OnBtnSettingClick();
    void OnEquipmentClick();
    void OnStatisticClick();
    void OnStaffClick();
    void OnStarClick();
    void OnTaskClick();
    void OnTestClick();
    // The dispatch panel's submit: the 90 s exam of game time starts.
    void Wait2GoExam();
    // The results route of the exam button and of the dispatch panel: the countdown restarts at
    // 300 s and the result panel opens.
    void OpenExamResults();
    void OnGetTaskClick();
    // Marks a task done and pays its reward.
    void CompleteTask(GF::TaskData& task);
    void OnAddMoneyClick();
    void OnMiniGameClick();
    void OnTryClick();
    void OnSceneClick();
    void OnRankClick();
    // Bound by the template to the shop button.
    void OnShopClick(int index);

    // Adds experience and sets the stars by the map's thresholds.
    void AddExp(int exp);
    // Money, diamonds, students and capacity.
    void RefreshUIData();

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UIMain>& ops);

protected:
    void fixedUpdate() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    engine::Routine RunningIncome();
    engine::Routine StartPopups();
    engine::Routine ExamCountdown(int sceneIndex);
    engine::Routine WaitForExamGuide();
    bool ExamAvailable() const;
    void StartExamCountdown();
    void OfferExam();
    void OnExamBack();
    void RefreshTaskBar();
    void RefreshGain();
    void ApplyUITop();
    void WireButtons();
    void UnwireButtons();
    void Show9StarGuide();
    void FlyCapacityIcons();
    void FlyKeyIcon();
    void MoveTaskBar(bool overFacilityPanel);
    void ResetTaskPos();
    void SetLabel(engine::Ref<engine::Text>& label, engine::Tween& tween, float amount);

    std::vector<std::pair<engine::Ref<engine::Button>, std::uint64_t>> m_wired;
    engine::Tween m_examTween;
    // Where the exam button rests while no exam is offered.
    engine::Vector3 m_examButtonRest;
    engine::RoutineHandle m_examCountdown;
    engine::Tween m_moneyTween;
    engine::Tween m_diamondTween;
    // The income label is rebuilt in the next physics step after anything it depends on
    // changed, never in every step: the total walks every building.
    bool m_gainDirty = true;
    bool m_reportedThresholds = false;
};
