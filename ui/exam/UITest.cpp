/*
 * Slides a bar for 2.5 seconds, then sets the exam cooldown and changes to the scene of the
 * current map. OnEnter closes the main screen and starts the slide, whose completion calls
 * EndStep; without a bar EndStep runs at once.
 */
#include "ui/exam/UITest.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/TransformTweens.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/ProcedureGameMain.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"

void UITest::fields(engine::FieldVisitor& v)
{
    UIBase::fields(v);
    v.field("transProgress", transProgress);
}

int UITest::SceneOf(int sceneIndex)
{
    switch (sceneIndex) {
    case 2: return 5;
    case 1: return 4;
    // Map 0 and any unexpected index, negative ones included, load scene 2.
    default: return 2;
    }
}

void UITest::OnEnter()
{
    UIBase::OnEnter();
    if (UIManager* ui = UIManager::Instance.get(); ui && ui->GetUI(EUITYPE::UIMain)) ui->CloseUI(EUITYPE::UIMain);
    engine::GameObject* bar = transProgress.get();
    if (!bar) {
        EndStep();
        return;
    }
    // The callback checks this reference, as the screen may be destroyed during the slide.
    const engine::Ref<UITest> self(*this);
    engine::TransformTweens::localMoveAxis(*bar, engine::Axis::X, -50.f, 2.5f)
        .setEase(engine::Ease::Linear)
        .setClock(engine::TweenTime::Real)
        .onComplete([self] {
            if (UITest* panel = self.get()) panel->EndStep();
        });
}

void UITest::EndStep()
{
    // The bar's way back is only started, not awaited; the scene change follows in the same call.
    if (engine::GameObject* bar = transProgress.get())
        engine::TransformTweens::localMoveAxis(*bar, engine::Axis::X, 0.f, 0.3f)
            .setEase(engine::Ease::Linear)
            .setClock(engine::TweenTime::Real);
    SendNotification(GF::MVC::MSG::StopExamTask);
    if (GameManager* gm = GameManager::Instance.get()) gm->SetExamCD(300);
    GF::ProcedureGameMain::ChangeScene(SceneOf(MyClient::SceneIndex));
}
