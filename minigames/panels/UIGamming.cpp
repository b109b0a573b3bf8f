/*
 * Runs the level's HUD and links it to the driving controller. OnEnter publishes the HUD in
 * Instance, begins the run and installs the lives hook; from then on the controller's curBlood
 * drives the toggles, while the lever writes the controller's dir. OnExit takes the hook and
 * Instance down again.
 */
#include "minigames/panels/UIGamming.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "minigames/driving/GameControl.h"
#include "minigames/panels/MiniGameRun.h"

void UIGamming::fields(engine::FieldVisitor& v)
{
    UIBase::fields(v);
    v.field("DRTrans", DRTrans);
    v.field("bloodObj", bloodObj);
    v.field("objType1", objType1);
    v.field("objTips", objTips);
}

void UIGamming::operations(engine::OperationTable<UIGamming>& ops)
{
    ops.add("ChoseDorR", &UIGamming::ChoseDorR);
    ops.add("Btn_Back", &UIGamming::Btn_Back);
}

void UIGamming::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    // An empty list or a first value that is not an int leaves gameType as it was, 1 on a new
    // panel.
    if (const int* type = param.empty() ? nullptr : param[0].tryGet<int>()) gameType = *type;
    if (gameType != 1 && objType1) objType1->setActive(false);
}

void UIGamming::OnEnter()
{
    UIBase::OnEnter();
    Instance = this;
    MiniGameRun::Begin();
    if (UIManager* ui = UIManager::Instance.get(); ui && ui->UIRoot) ui->UIRoot->ChangeRenderMode(0);
    // The course's hits reach the lives through the controller's hook while this HUD is up.
    GameControl::onLivesChanged = [] {
        if (UIGamming* hud = Instance.get()) hud->RefreshBlood();
    };
    RefreshBlood();
}

void UIGamming::OnResume()
{
    UIBase::OnResume();
    RefreshBlood();
}

void UIGamming::OnExit()
{
    UIBase::OnExit();
    if (UIManager* ui = UIManager::Instance.get(); ui && ui->UIRoot) ui->UIRoot->ChangeRenderMode(1);
    // A newer HUD may have taken over Instance and the hook before this one closes; clearing them
    // then would cut the newer one off from its lives.
    if (Instance.get() == this) {
        Instance = nullptr;
        GameControl::onLivesChanged = nullptr;
    }
}

void UIGamming::RefreshBlood()
{
    const GameControl* control = GameControl::Instance.get();
    if (!control) return;
    // With curBlood 2 and three toggles, 0 and 1 are on and 2 is off. The cast keeps the
    // comparison signed, so a negative curBlood turns them off too.
    for (std::size_t i = 0; i < bloodObj.size(); ++i)
        if (engine::Toggle* life = bloodObj[i].get()) life->setIsOn(static_cast<int>(i) < control->curBlood);
}

void UIGamming::ChoseDorR()
{
    GF::GFUtil::Vibrate_Android(10);
    GameControl* control = GameControl::Instance.get();
    if (!control) return;
    // Zero counts with the negative side: 0 and -1 go to 1, and 1 goes to -1, so no shift leaves
    // dir at 0.
    control->dir = control->dir <= 0 ? 1 : -1;
    if (engine::RectTransform* lever = DRTrans.get()) {
        // Ends a move still running, or a quick second tap would have two tweens pulling the lever
        // towards 80 and -80 at once.
        _lever.kill();
        _lever = engine::TransformTweens::localMoveAxis(lever->gameObject(), engine::Axis::Y,
                                                        kLeverY * static_cast<float>(control->dir), 0.1f);
    }
}

void UIGamming::Btn_Back() { MiniGameRun::Leave(MiniGameRun::Outcome::Left); }

std::vector<std::string> UIGamming::ListNotificationInterests() { return {GF::MVC::MSG::MiniGameState}; }

void UIGamming::HandleNotification(GF::MVC::INotification&)
{
    // Whatever the state: the hint has done its work once play starts or stops.
    engine::GameObject* tips = objTips.get();
    engine::Text* hint = tips ? tips->getComponentInChildren<engine::Text>(true) : nullptr;
    if (hint) engine::UiTweens::fade(*hint, 0.f, 0.25f).setEase(engine::Ease::Linear);
}
