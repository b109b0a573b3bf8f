/*
 * Adds two fields and two named operations to the shared win panel, and names the body that pops
 * in.
 */
#include "minigames/bulldozer/UITuiTuResult.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/OperationTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UITuiTuResult::fields(engine::FieldVisitor& v)
{
    // The base fields must be visited too, or the shared panel's own would be left out.
    MiniGameWinPanel::fields(v);
    v.field("txtDiamond", txtDiamond);
    v.field("transBg", transBg);
}

void UITuiTuResult::operations(engine::OperationTable<UITuiTuResult>& ops)
{
    ops.add("Btn_Back", &UITuiTuResult::Btn_Back);
    ops.add("DoubledClick", &UITuiTuResult::DoubledClick);
}

// Null when transBg is unset.
engine::GameObject* UITuiTuResult::PopupBody() const { return transBg ? &transBg->gameObject() : nullptr; }
