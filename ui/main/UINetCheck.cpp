/*
 * Shows the no-network panel by growing its frame, and on retry shrinks it, closes it through the
 * UI manager and schedules one delayed network check. That check opens a new panel if the network
 * is still unreachable, so the cycle repeats with each retry. The delayed step captures nothing
 * from the panel, since the panel is closed by then.
 */
#include "ui/main/UINetCheck.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"

#include <exception>

void UINetCheck::fields(engine::FieldVisitor& v)
{
    UIBase::fields(v);
    v.field("transBg", transBg);
}

void UINetCheck::operations(engine::OperationTable<UINetCheck>& ops) { ops.add("OnRetryClick", &UINetCheck::OnRetryClick); }

void UINetCheck::OnEnter()
{
    UIBase::OnEnter();
    if (transBg)
        engine::TransformTweens::scaleTo(transBg->gameObject(), 1.f, 0.25f)
            .setEase(engine::Ease::OutBack)
            .setClock(engine::TweenTime::Real);
}

void UINetCheck::OnRetryClick()
{
    // A refused close ends the call here, so no second shrink or recheck is started.
    if (!BeginClose()) return;
    const engine::Ref<UIBase> self(*this);
    auto closed = [self] {
        UIManager* ui = UIManager::Instance.get();
        // The shrink takes 0.25 s, in which the manager or the panel may have gone; then neither
        // the close nor the recheck happens.
        if (!ui || !self) return;
        ui->CloseUI(self);
        GF::GFUtil::Instance().Delay2Do(kRecheckDelay, [] {
            UIManager* manager = UIManager::Instance.get();
            if (!manager || GF::GFUtil::Instance().IsNetworkReachability()) return;
            try {
                manager->OpenUI(EUITYPE::UINetCheck);
            } catch (const std::exception& e) {
                // A failed opening is logged and goes no further than this delayed callback.
                MyDebug::LogError(std::string("no-network panel: ") + e.what());
            }
        });
    };
    // Without a frame there is no tween to complete, so the closing step is called directly.
    if (!transBg) {
        closed();
        return;
    }
    // Real time, as the panel's opening: the start-up may run at any time scale, and a
    // shrink on game time would never end at time scale 0.
    engine::TransformTweens::scaleTo(transBg->gameObject(), 0.f, 0.25f)
        .setEase(engine::Ease::InBack)
        .setClock(engine::TweenTime::Real)
        .onComplete(std::move(closed));
}
