/*
 * Counts the taps on one button, hides its tip from the third tap on, and sends ClickGodMan for a
 * tap that falls outside the cooldown.
 */
#include "ui/events/UIGodMan.h"

#include "engine/core/FieldVisitor.h"
#include "engine/time/Wait.h"
#include "framework/bus/MSG.h"

void UIGodMan::operations(engine::OperationTable<UIGodMan>& ops) { ops.add("OnClick", &UIGodMan::OnClick); }

void UIGodMan::OnClick()
{
    ++clickTimes;
    if (clickTimes > 2)
        if (engine::GameObject* tips = objTips.get()) tips->setActive(false);
    // Taps during the cooldown stop here, yet they have already counted towards hiding the tip.
    if (!canClick) return;
    startRoutine(CoolDown(), "CoolDown");
    SendNotification(GF::MVC::MSG::ClickGodMan);
}

engine::Routine UIGodMan::CoolDown()
{
    canClick = false;
    co_await engine::Wait::seconds(clickCd);
    canClick = true;
}

void UIGodMan::fields(engine::FieldVisitor& v)
{
    UIBase::fields(v);
    v.field("objTips", objTips);
    v.field("clickCd", clickCd);
}
