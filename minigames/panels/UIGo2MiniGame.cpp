/*
 * Shows a transition with a localized line and a filling bar, then closes itself through the UI
 * manager. Init picks the direction, OnEnter starts the timed close, and OnExit does the work that
 * belongs to a return.
 */
#include "minigames/panels/UIGo2MiniGame.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"

void UIGo2MiniGame::fields(engine::FieldVisitor& v)
{
    UIBase::fields(v);
    v.field("txtDes", txtDes);
    v.field("transProgress", transProgress);
}

void UIGo2MiniGame::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    // An empty list, a value of another type or a number other than kReturning counts as entering.
    const int* way = param.empty() ? nullptr : param[0].tryGet<int>();
    direction = way && *way == kReturning ? kReturning : kEntering;
}

void UIGo2MiniGame::OnEnter()
{
    UIBase::OnEnter();
    if (txtDes) {
        const MyClient* client = MyClient::Instance.get();
        const char* id = direction == kReturning ? "92014" : "92013";
        if (client) txtDes->setText(client->GetLocalization(id));
    }
    const engine::Ref<UIBase> self(*this);
    // Holds a Ref and tests it, as the panel may be gone when the time is up.
    auto close = [self] {
        if (UIManager* ui = UIManager::Instance.get(); ui && self) ui->CloseUI(self);
    };
    // Without a bar a plain delay of the same length closes the panel, so it does not stay open.
    if (engine::Image* bar = transProgress.get())
        _fill = engine::UiTweens::fillAmount(*bar, 1.f, kFillSeconds)
                    .setEase(engine::Ease::Linear)
                    .setClock(engine::TweenTime::Real)
                    .onComplete(close);
    else
        _fill = GF::GFUtil::Instance().Delay2Do(kFillSeconds, close);
}

void UIGo2MiniGame::OnExit()
{
    UIBase::OnExit();
    _fill.kill();
    if (direction != kReturning || _returnDone) return;
    // Set before the calls below, so a second OnExit, even one they bring about, does not ask for
    // the reward again.
    _returnDone = true;
    SendNotification(GF::MVC::MSG::StopMiniAudio);
    if (GameManager* gm = GameManager::Instance.get()) gm->GetReward();
}
