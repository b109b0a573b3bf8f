#include "ui/maps/UICloud.h"

#include "engine/app/BaseComponent.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/Wait.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "framework/procedures/GameEntry.h"
#include "framework/procedures/ProcedureGameMain.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"
#include "ui/maps/UIMapGuide.h"

void UICloud::fields(engine::FieldVisitor& v)
{
    UIBase::fields(v);
    v.field("spCloud", spCloud);
}

int UICloud::SceneRowOf(int rowId)
{
    if (rowId == 3) return 5;
    if (rowId == 2) return 4;
    return 2;
}

std::vector<std::string> UICloud::ListNotificationInterests() { return {GF::MVC::MSG::InitOver}; }

void UICloud::HandleNotification(GF::MVC::INotification& notification)
{
    if (notification.Name() == GF::MVC::MSG::InitOver) isOver = true;
}

void UICloud::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIBase::Init(param);
    const int* row = param.empty() ? nullptr : param[0].tryGet<int>();
    if (!row) MyDebug::LogError("UICloud: opened without the map-unlock row of the target map");
    _rowId = row ? *row : 1;
    // Now, before this panel is registered and shown: the list still has the focus its close
    // asks for. Once the cloud takes the focus the list would refuse and stay open under it.
    if (UIManager* ui = UIManager::Instance.get())
        if (auto* list = dynamic_cast<UIMapGuide*>(ui->GetUI(EUITYPE::UIMapGuide))) list->OnClickClose();
}

void UICloud::OnEnter()
{
    UIBase::OnEnter();
    // Registered and shown: the routine lives and dies with the panel.
    startRoutine(Transition(), "Transition");
}

engine::Routine UICloud::Transition()
{
    // A running speed-up ends; the cloud's waits are game time at scale 1 from here on.
    if (engine::BaseComponent* base = GF::GameEntry::Base.get()) base->ResetNormalGameSpeed();
    co_await engine::Wait::seconds(kListCloseSeconds);

    if (spCloud) spCloud->setAnimation(0, "animation", false);
    co_await engine::Wait::nextFrame();
    if (spCloud) spCloud->gameObject().transform().setLocalScale({1.5f, 1.5f, 1.5f});
    co_await engine::Wait::seconds(kCoverSeconds);

    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(EUITYPE::UIMain);
    isOver = false;
    GF::ProcedureGameMain::ChangeScene(SceneRowOf(_rowId));
    co_await engine::Wait::until([this] { return isOver; });

    if (spCloud) spCloud->setAnimation(0, "animation2", false);
    engine::Prefs& prefs = engine::Platform::current().prefs();
    if (GameManager* gm = GameManager::Instance.get()) {
        if (!prefs.hasKey("Map2Guide")) gm->ShowGuide(9, nullptr);
        if (prefs.getInt("StarGuide9", 0) == 1 && _rowId == 2) gm->ShowGuide(60, nullptr);
    }
    co_await engine::Wait::seconds(kUncoverSeconds);

    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(engine::Ref<UIBase>(*this));
}
