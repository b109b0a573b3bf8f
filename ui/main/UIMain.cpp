/*
 * Keeps the main screen's counters, buttons and task bar in step with the game, driven by
 * notifications and a repeating income routine. HandleNotification refreshes the money, diamond
 * and student labels at once but merely marks the gain label, which fixedUpdate then rebuilds once
 * however many messages came in between. Earned money goes to the game manager, and the labels are
 * read back from it. OnEnter depends on its order: rest positions are recorded before later moves,
 * pending rewards are paid before the labels are filled, and one button's scale is set before it
 * decides whether another shows.
 */
#include "ui/main/UIMain.h"

#include "data/StoredValue.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/sdk/EventID.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Map.h"
#include "ui/exam/UIExamResult.h"

#include <exception>

namespace {

using GF::MVC::MSG;

// T is deduced from the fallback, so BodyOr(n, 0) asks for an int and BodyOr(n, false) for a bool.
// A body that does not hold that type gives the fallback.
template <class T>
T BodyOr(const GF::MVC::INotification& n, T fallback)
{
    const T* value = n.Body().tryGet<T>();
    return value ? *value : fallback;
}

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

void Open(EUITYPE type, const std::vector<GF::MVC::NotificationValue>& param = {}) { UIManager::TryOpenUI(type, param); }

void SendEvent(EventID id)
{
    if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get()) sdk->SendEvent(id, "", "");
}

// Hides by zero scale and leaves the object active. OnEnter reads the mini-game button's scale as
// its shown state, so hiding it in another way would break that test.
void SetShown(engine::Button* button, bool shown)
{
    if (button) button->transform().setLocalScale(shown ? engine::Vector3::one() : engine::Vector3::zero());
}

}  // namespace

void UIMain::fields(engine::FieldVisitor& v)
{
    UIBase::fields(v);
    v.field("txtMoney", txtMoney);
    v.field("txtDiamand", txtDiamand);
    v.field("txtGain", txtGain);
    v.field("txtStudentCount", txtStudentCount);
    v.field("txtExp", txtExp);
    v.field("txtStar", txtStar);
    v.field("imgStarProgress", imgStarProgress);
    v.field("btnAddMoney", btnAddMoney);
    v.field("btnSetting", btnSetting);
    v.field("btnEquipment", btnEquipment);
    v.field("btnStatistics", btnStatistics);
    v.field("btnStaff", btnStaff);
    v.field("btnStar", btnStar);
    v.field("btnTask", btnTask);
    v.field("btnRank", btnRank);
    v.field("btnScene", btnScene);
    v.field("btnMiniGame", btnMiniGame);
    v.field("btnTry", btnTry);
    v.field("btnExam", btnExam);
    v.field("Task", Task);
    v.field("txtTask", txtTask);
    v.field("txtMsg", txtMsg);
    v.field("txtTaskReward", txtTaskReward);
    v.field("objTaskTips", objTaskTips);
    v.field("txtWaitExam", txtWaitExam);
    v.field("transUITop", transUITop);
    v.field("objShopTips", objShopTips);
    v.field("objGuide", objGuide);
    v.field("objPeople", objPeople);
    v.field("objMiniGameKey", objMiniGameKey);
}

// The template names the handler by this string and passes the index, which is why the shop button
// is not in the WireButtons table.
void UIMain::operations(engine::OperationTable<UIMain>& ops) { ops.add("OnShopClick", &UIMain::OnShopClick); }

std::vector<std::string> UIMain::ListNotificationInterests()
{
    return {MSG::ChangeData,     MSG::AddExp,           MSG::UpdateTaskMsg,  MSG::EnableExam,   MSG::ExamBack,
            MSG::GetMiniGameKey, MSG::MiniGame,         MSG::EnterMiniGame2, MSG::ReSetMiniGame, MSG::ShowLevelUpPanel,
            MSG::ResetTaskPos,   MSG::ChangeUITop,      MSG::StopExamTask,   MSG::ReSetGetMoney, MSG::BuildEquipment};
}

void UIMain::HandleNotification(GF::MVC::INotification& n)
{
    const std::string& name = n.Name();
    if (name == MSG::ChangeData) {
        m_gainDirty = true;
        RefreshUIData();
    } else if (name == MSG::UpdateTaskMsg || name == MSG::BuildEquipment) {
        // Levels and staff change the income.
        m_gainDirty = true;
        if (name == MSG::UpdateTaskMsg) RefreshTaskBar();
    } else if (name == MSG::AddExp) {
        AddExp(BodyOr(n, 0));
    } else if (name == MSG::GetMiniGameKey) {
        // True flies the capacity icons; false, or a message without a bool, flies the key.
        if (BodyOr(n, false))
            FlyCapacityIcons();
        else
            FlyKeyIcon();
    } else if (name == MSG::MiniGame) {
        const bool started = BodyOr(n, false);
        engine::GameObject* task = Task ? &Task->gameObject() : nullptr;
        if (started) {
            transform().setLocalScale(engine::Vector3::zero());
            // Scaled on its own because MoveTaskBar may have put the bar under another parent,
            // where this panel's scale does not reach it.
            if (task) task->transform().setLocalScale(engine::Vector3::zero());
        } else {
            // The panel can be gone when the half second is over, so the delayed call holds a Ref
            // and tests it.
            const engine::Ref<UIMain> self(*this);
            GF::GFUtil::Instance().Delay2Do(0.5f, [self] {
                UIMain* panel = self.get();
                if (!panel) return;
                panel->transform().setLocalScale(engine::Vector3::one());
                if (panel->Task) panel->Task->transform().setLocalScale(engine::Vector3::one());
            });
        }
    } else if (name == MSG::EnterMiniGame2) {
        // The tween below hides the button for now; the stored key keeps it hidden on later
        // entries, where OnEnter looks for it.
        prefs().setInt("TryMiniGame", 1);
        if (btnTry) engine::TransformTweens::scaleTo(btnTry->gameObject(), 0.f, 0.25f).setEase(engine::Ease::InBack);
    } else if (name == MSG::ReSetMiniGame) {
        if (btnMiniGame)
            engine::TransformTweens::localMoveBy(btnMiniGame->gameObject(), {280.f, 0.f, 0.f}, 0.25f)
                .setEase(engine::Ease::Linear);
    } else if (name == MSG::ShowLevelUpPanel) {
        MoveTaskBar(BodyOr(n, false));
    } else if (name == MSG::ResetTaskPos) {
        ResetTaskPos();
    } else if (name == MSG::ChangeUITop) {
        ApplyUITop();
    } else if (name == MSG::EnableExam) {
        StartExamCountdown();
    } else if (name == MSG::ExamBack) {
        OnExamBack();
    }
}

void UIMain::OnEnter()
{
    UIBase::OnEnter();
    // A template entry's "type" names its behaviour, so an image's own type is set here.
    if (imgStarProgress) imgStarProgress->setType(engine::Image::Type::Filled);
    // Must be read while the bar stands in its layout place, since ResetTaskPos brings it back to
    // exactly this local position.
    if (Task) TaskPos = Task->transform().localPosition();
    // An exam result closed with the game before its collect pays here.
    UIExamResult::PayPendingReward(MyClient::SceneIndex);
    // Follows the pending payment, so the first amounts shown already include it.
    RefreshUIData();
    // HandleNotification answers this by marking the gain label and refreshing the task bar.
    SendNotification(MSG::UpdateTaskMsg);
    // Adding nothing still sets the stars by the map's thresholds.
    AddExp(0);
    ApplyUITop();
    WireButtons();

    // Scenes 1 and 2 show the button outright. Scene 0 looks at the second character of the
    // string: "0100" shows it, "1000" does not. The string must not be empty there, because substr
    // throws when its start lies past the end.
    const bool miniGame = MyClient::SceneIndex == 1 || MyClient::SceneIndex == 2 ||
                          (MyClient::SceneIndex == 0 && GameManager::GetPassword().substr(1, 1) == "1");
    SetShown(btnMiniGame.get(), miniGame);
    // Reads the scale that the call above has just set, so it must stay after it. The try button
    // needs day 2 or later, neither key stored and a visible mini-game button.
    const bool tryShown = MyClient::Day >= 2 && !prefs().hasKey("UnlockMap3") && !prefs().hasKey("TryMiniGame") &&
                          btnMiniGame && btnMiniGame->transform().localScale() == engine::Vector3::one();
    SetShown(btnTry.get(), tryShown);

    startRoutine(RunningIncome(), "RunningIncome");
    startRoutine(StartPopups(), "StartPopups");
    // Recorded ahead of the exam countdown, because this has to be the button's place while no
    // exam is offered.
    if (btnExam) m_examButtonRest = btnExam->transform().localPosition();
    if (ExamAvailable()) {
        StartExamCountdown();
        SetShown(btnRank.get(), true);
    }
}

void UIMain::OnResume()
{
    UIBase::OnResume();
    // The date is part of the key, so the shop marker returns each new day: a missing key reads as
    // 0 and shows it, any other number hides it.
    const std::string key = engine::Platform::current().clock().now().formatMDY() + "FreeDiamond";
    if (objShopTips) objShopTips->setActive(prefs().getInt(key, 0) == 0);
}

void UIMain::OnPause() { UIBase::OnPause(); }

void UIMain::OnExit()
{
    UIBase::OnExit();
    UnwireButtons();
}

void UIMain::onDestroy()
{
    // The task bar may stand under another layer's root just now.
    if (Task && !Task->gameObject().destroyPending()) Task->gameObject().scene().destroy(Task->gameObject());
    ComponentEx::onDestroy();
}

void UIMain::WireButtons()
{
    // Dropping the earlier listeners first makes a repeated entry harmless; otherwise one click
    // would run its handler twice.
    UnwireButtons();
    const std::pair<engine::Ref<engine::Button>*, void (UIMain::*)()> handlers[] = {
        {&btnSetting, &UIMain::OnBtnSettingClick}, {&btnEquipment, &UIMain::OnEquipmentClick},
        {&btnStatistics, &UIMain::OnStatisticClick}, {&btnStaff, &UIMain::OnStaffClick},
        {&btnStar, &UIMain::OnStarClick},           {&btnTask, &UIMain::OnTaskClick},
        {&btnExam, &UIMain::OnTestClick},           {&Task, &UIMain::OnGetTaskClick},
        {&btnAddMoney, &UIMain::OnAddMoneyClick},   {&btnMiniGame, &UIMain::OnMiniGameClick},
        {&btnTry, &UIMain::OnTryClick},             {&btnScene, &UIMain::OnSceneClick},
        {&btnRank, &UIMain::OnRankClick}};
    for (const auto& [button, handler] : handlers) {
        // A button the template leaves out is skipped, so m_wired holds just the pairs that have a
        // listener to remove.
        if (!*button) continue;
        // The handler is copied into the callback, which outlives the loop's own variables.
        const auto id = (*button)->onClick().addListener(*this, [this, h = handler] { (this->*h)(); });
        m_wired.emplace_back(*button, id);
    }
}

void UIMain::UnwireButtons()
{
    for (auto& [button, id] : m_wired)
        if (button) button->onClick().removeListener(id);
    m_wired.clear();
}

void UIMain::OnBtnSettingClick() { Open(EUITYPE::UISetting); }
// This panel serves two buttons, told apart by the parameter: 0 from here, 1 from the statistics
// button.
void UIMain::OnEquipmentClick() { Open(EUITYPE::UIBuildStatistics, {0}); }
void UIMain::OnStatisticClick() { Open(EUITYPE::UIBuildStatistics, {1}); }
void UIMain::OnStaffClick() { Open(EUITYPE::UIStudentInfo, {1}); }
void UIMain::OnStarClick() { Open(EUITYPE::UIStar); }
void UIMain::OnTaskClick() { Open(EUITYPE::UITask); }
void UIMain::OnAddMoneyClick() { Open(EUITYPE::UIAds); }
void UIMain::OnRankClick() { Open(EUITYPE::UIRank); }
void UIMain::OnShopClick(int index) { Open(EUITYPE::UIShop, {index}); }

// The exam button and the task bar's lead come with the exam countdown and the task bar.

void UIMain::OnMiniGameClick()
{
    SendEvent(EventID::minigame_entryBtn);
    Open(EUITYPE::UIMiniGame);
}

void UIMain::OnTryClick()
{
    // Scenes other than 1 and 2 open the panel without an event.
    if (MyClient::SceneIndex == 1) SendEvent(EventID::minigameK2_entryBtn);
    if (MyClient::SceneIndex == 2) SendEvent(EventID::minigameK3_entryBtn);
    Open(EUITYPE::UIMiniGame);
}

void UIMain::OnSceneClick()
{
    const int map1 = prefs().getInt("Map1StarCount", 0);
    const int map2 = prefs().getInt("Map2StarCount", 0);
    const int map3 = prefs().getInt("Map3StarCount", 0);
    // The list is not in map order: the third map's stars stand before the second's. Counts of 9,
    // 5 and 2 for maps 1, 2 and 3 give a total of 16 and the list 9, 2, 5, 0.
    Open(EUITYPE::UIMapGuide,
         {map1 + map2 + map3, 20, GF::MVC::NotificationValue(std::vector<int>{map1, map3, map2, 0}), MyClient::SceneIndex, 4});
}

// The label's previous tween is stopped before the new one starts, so an older amount cannot be
// written over a newer one.
void UIMain::SetLabel(engine::Ref<engine::Text>& label, engine::Tween& tween, float amount)
{
    if (!label) return;
    // The label takes the value at the tween's next update; there is no counting up.
    tween.kill();
    engine::Text* text = label.get();
    tween = engine::TweenManager::current()
                .fromTo<float>(
                    text, [text](float v) { text->setText(GF::GFUtil::Instance().FormatCurrency(v, 2)); }, amount, amount, 0.5f)
                .setEase(engine::Ease::Linear);
}

void UIMain::RefreshUIData()
{
    GameManager* manager = GameManager::Instance.get();
    // Without a game manager the labels keep their last text.
    if (!manager) return;
    SetLabel(txtMoney, m_moneyTween, manager->GetMoney());
    SetLabel(txtDiamand, m_diamondTween, manager->GetDiamond());
    if (txtStudentCount)
        txtStudentCount->setText("<color=#35ba16>" + std::to_string(manager->GetCurStudentCount()) + "</color>/" +
                                 std::to_string(manager->GetMaxStudentCount()));
}

void UIMain::RefreshGain()
{
    // Cleared before the checks below, so a step without a label or a map does not try again in
    // the next one; the next message that marks the gain does.
    m_gainDirty = false;
    GF::Map* map = GF::Map::Instance.get();
    if (!txtGain || !map) return;
    // Half the total is shown per 30 seconds, and RunningIncome pays a sixth every 10. A total of
    // 600 shows 300, which three payments of 100 add up to. The division is done in the total's
    // own type, before the cast.
    const float q = static_cast<float>(map->GetTotalGain(1) / 2);
    txtGain->setText(GF::GFUtil::Instance().FormatCurrency(q, 2) + "<size=15>/30s</size>");
}

void UIMain::fixedUpdate()
{
    if (m_gainDirty) RefreshGain();
    // Since the last step, not this frame: a tap in a frame without a step still counts.
    if (engine::Engine::current().input().pointerWentDownSinceFixedStep(0) && objGuide && objGuide->activeSelf())
        objGuide->setActive(false);
}

engine::Routine UIMain::RunningIncome()
{
    while (true) {
        // The wait comes before the payment, so entering the screen brings no money at once.
        co_await engine::Wait::seconds(10.f);
        // Looked up anew in each round, so a round without a manager or a map pays nothing and the
        // loop goes on.
        GameManager* manager = GameManager::Instance.get();
        GF::Map* map = GF::Map::Instance.get();
        if (manager && map) manager->AddMoney(static_cast<float>(map->GetTotalGain(1) / 6));
    }
}

void UIMain::ApplyUITop()
{
    if (!transUITop) return;
    // A missing or unreadable number counts as 0 and leaves the top bar at its anchor. A stored
    // 0.5 moves it down by 15 units, a 1 by 30.
    const float top = GF::StoredValue::ReadNumber(prefs(), "UITop").value_or(0.f);
    transUITop->setAnchoredPosition({0.f, -30.f * top});
}

// The slide is relative, so calls have to alternate: true lifts the bar by 750 units and false
// lowers it by the same. Two lifts in a row would leave it 1500 units up, until ResetTaskPos sets
// the position outright.
void UIMain::MoveTaskBar(bool overFacilityPanel)
{
    if (!Task) return;
    engine::GameObject& task = Task->gameObject();
    if (overFacilityPanel) {
        const UIManager* ui = UIManager::Instance.get();
        const UIBase* facility = ui ? ui->GetUI(EUITYPE::UIEquipmentLevelUp) : nullptr;
        // Sharing the facility panel's parent takes the bar out of this panel's hierarchy. With no
        // such panel open the bar keeps its parent but is still lifted.
        if (facility && facility->gameObject().parent()) task.setParent(facility->gameObject().parent());
    } else {
        task.setParent(&gameObject());
    }
    engine::TransformTweens::localMoveBy(task, {0.f, overFacilityPanel ? 750.f : -750.f, 0.f}, 0.25f)
        .setEase(engine::Ease::Linear)
        .setClock(engine::TweenTime::Real);
}

void UIMain::ResetTaskPos()
{
    if (!Task) return;
    engine::GameObject& task = Task->gameObject();
    // A slide still running would go on writing the position after the reset, so it is stopped
    // first.
    engine::TweenManager::current().kill(task);
    // The parent is restored before the position, because TaskPos is local to this panel.
    task.setParent(&gameObject());
    task.transform().setLocalPosition(TaskPos);
}
