/*
 * Runs a countdown panel for a repair or a treatment. Init reads the parameters, picks the texts
 * by kind and starts a tween that counts the seconds down; each step updates repairTime and the
 * label, and the end leads to CountdownEnded. For a car, a granted ad closes the panel early and
 * calls RepairByAds on the car. OnExit kills the tween, so the countdown does not outlive the
 * panel's stay on screen.
 */
#include "ui/offers/UIRepair.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "framework/sdk/Union.h"
#include "framework/ui/UIManager.h"
#include "simulation/facility/Equipment.h"
#include "stations/cars/BreakableCar.h"

#include <fmt/format.h>

#include <cmath>

void UIRepair::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("titleText", titleText);
    v.field("contentText", contentText);
    v.field("btnText", btnText);
    v.field("bg", bg);
    v.field("leftTime", leftTime);
    v.field("arrBgImg", arrBgImg);
    v.field("adBtn", adBtn);
    v.field("closeBtn", closeBtn);
    v.field("objFreeBtn", objFreeBtn);
    v.field("arrTitleStr", arrTitleStr);
    v.field("arrContentStr", arrContentStr);
    v.field("arrBtnStr", arrBtnStr);
}

// Negative input is shown as "00:00". 125 gives "02:05", and there is no hour part: 3600 gives
// "60:00".
std::string UIRepair::FormatLeft(int seconds)
{
    const int s = seconds < 0 ? 0 : seconds;
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

void UIRepair::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIPopup::Init(param);
    // Only the key's absence counts; its value is not read.
    if (objFreeBtn && !engine::Platform::current().prefs().hasKey("GuideRepair")) objFreeBtn->setActive(true);
    const int* type = param.size() > 0 ? param[0].tryGet<int>() : nullptr;
    const float* seconds = param.size() > 1 ? param[1].tryGet<float>() : nullptr;
    // A missing parameter, one that isn't an int, or an unknown number falls back to the car kind.
    openType = type && *type == static_cast<int>(RepairEnum::people) ? RepairEnum::people : RepairEnum::car;
    // The finite check comes before the cast because converting NaN or infinity to int is
    // undefined. Those, zero and negative values become 0; a fraction is dropped, so 90.7 becomes
    // 90.
    repairTime = seconds && std::isfinite(*seconds) && *seconds > 0.f ? static_cast<int>(*seconds) : 0;
    equipment = param.size() > 2 ? param[2].tryGet<GF::Equipment>() : nullptr;

    // The lists are visited fields and may hold fewer entries than there are kinds, so each use
    // checks the size first and otherwise keeps the text or picture in place.
    const auto index = static_cast<std::size_t>(openType);
    if (titleText && index < arrTitleStr.size()) titleText->setText(arrTitleStr[index]);
    if (contentText && index < arrContentStr.size()) contentText->setText(arrContentStr[index]);
    if (btnText && index < arrBtnStr.size()) btnText->setText(arrBtnStr[index]);
    if (bg && index < arrBgImg.size() && arrBgImg[index]) bg->setSprite(arrBgImg[index]);

    // Kept so that CountdownEnded can tell this guide from one opened later.
    if (UIManager* ui = UIManager::Instance.get()) m_openerGuide = ui->GetUI(EUITYPE::UIGuide);
    // Puts the starting time on the label without waiting for the tween's first step.
    ShowLeft(repairTime);
    // The tween callbacks hold this reference instead of a plain pointer and check it each time,
    // so a step arriving after the panel is gone does nothing.
    const engine::Ref<UIRepair> self(*this);
    const float total = static_cast<float>(repairTime);
    // Going from total to 0 in total seconds at an even pace makes the tweened value the seconds
    // left. The cast drops the fraction, so 59.9 shows as "00:59".
    timeTween = engine::TweenManager::current()
                    .fromTo<float>(this, [self](float left) {
                        if (UIRepair* panel = self.get()) {
                            panel->repairTime = static_cast<int>(left);
                            panel->ShowLeft(panel->repairTime);
                        }
                    }, total, 0.f, total)
                    .setEase(engine::Ease::Linear)
                    .setClock(engine::TweenTime::Game)
                    .onComplete([self] {
                        if (UIRepair* panel = self.get()) panel->CountdownEnded();
                    });
}

void UIRepair::ShowLeft(int seconds)
{
    if (leftTime) leftTime->setText(FormatLeft(seconds));
}

void UIRepair::CountdownEnded()
{
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return;
    ui->CloseUI(engine::Ref<UIBase>(*this));
    // The guide is closed only if it still exists and is the one now open. The camera reset
    // belongs to that case and is not sent when the panel closes alone.
    if (UIBase* guide = m_openerGuide.get(); guide && ui->GetUI(EUITYPE::UIGuide) == guide) {
        ui->CloseUI(m_openerGuide);
        GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::ResetCamera);
    }
}

void UIRepair::OnEnter()
{
    UIPopup::OnEnter();
    if (adBtn) adBtn->onClick().addListener(*this, [this] { OnClickAd(); });
    if (closeBtn) closeBtn->onClick().addListener(*this, [this] { OnClickClose(); });
}

void UIRepair::OnExit()
{
    UIPopup::OnExit();
    // Without this, a panel closed early would still reach the end of its countdown and run
    // CountdownEnded.
    timeTween.kill();
}

void UIRepair::OnClickAd()
{
    // The offer is taken once: a tap during the closing motion does nothing.
    if (!handleAble() || isReward) return;
    const engine::Ref<UIRepair> self(*this);
    if (openType == RepairEnum::car) {
        GF::Union::Instance().ShowRewardVideoAd(AdsType::fixcar, [self](bool success) {
            UIRepair* panel = self.get();
            // The close is tried before anything is marked or repaired, so a refused close leaves
            // the car as it is.
            if (!success || !panel || !panel->ClosePopup()) return;
            panel->isReward = true;
            // The car is looked up only now, since it may have gone while the ad was showing;
            // without it, or without a BreakableCar on it, there is nothing to repair.
            GF::Equipment* car = panel->equipment.get();
            if (BreakableCar* body = car ? car->gameObject().getComponent<BreakableCar>() : nullptr) body->RepairByAds();
        });
    } else {
        GF::Union::Instance().ShowRewardVideoAd(AdsType::curestudent, [self](bool success) {
            UIRepair* panel = self.get();
            if (!success || !panel) return;
            panel->isReward = true;
            MyDebug::Log("立即看诊");
        });
    }
}

void UIRepair::OnClickClose() { ClosePopup(); }
