/*
 * Adds the driving course's look and stop signals to the shared win panel. OnEnter lets the base
 * class handle the win first and goes on only if the run is still in play; then it sets the title,
 * stops the course through its controller and starts the entrance. The way back silences the
 * course again through OnBack.
 */
#include "minigames/panels/UIFinish.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Transform.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/bus/MSG.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "minigames/driving/GameControl.h"
#include "minigames/panels/MiniGameRun.h"
#include "minigames/panels/PanelArt.h"

void UIFinish::fields(engine::FieldVisitor& v)
{
    MiniGameWinPanel::fields(v);
    v.field("CG", CG);
    v.field("aniTitle", aniTitle);
    v.field("objTitle", objTitle);
    v.field("anims", anims);
}

void UIFinish::operations(engine::OperationTable<UIFinish>& ops)
{
    ops.add("Btn_Back", &UIFinish::Btn_Back);
    ops.add("DoubledClick", &UIFinish::DoubledClick);
}

void UIFinish::OnEnter()
{
    MiniGameWinPanel::OnEnter();
    if (!MiniGameRun::InPlay()) return;  // dismissed: the level was left
    PanelArt::ShowTitle(aniTitle.get(), anims);
    const engine::Ref<engine::GameObject> holder = objTitle;
    // The short wait keeps the title hidden while its skeleton is swapped. The callback holds a
    // Ref and tests it, since the panel may be gone by then.
    GF::GFUtil::Instance().Delay2Do(0.05f, [holder] {
        if (engine::GameObject* h = holder.get()) h->transform().setLocalScale({1.f, 1.f, 1.f});
    });
    if (UIManager* ui = UIManager::Instance.get(); ui && ui->UIRoot) ui->UIRoot->ChangeRenderMode(1);
    if (GameControl* control = GameControl::Instance.get()) {
        control->isCheckRay = false;
        control->isWin = true;
        control->isMove = false;
        control->StopAllAudio();
    }
    PanelArt::FadeIn(CG.get());
    // The fade starts at 0.85 s and lasts 0.25 s, so it is done at 1.10 s, before this button
    // starts to grow.
    if (btnDoubledGet) PanelArt::PopIn(btnDoubledGet->gameObject(), 1.25f);
    SendNotification(GF::MVC::MSG::MiniGameState, false);
}

void UIFinish::OnBack()
{
    if (GameControl* control = GameControl::Instance.get()) control->StopAllAudio();
}
