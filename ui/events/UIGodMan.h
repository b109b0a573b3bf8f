#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "framework/ui/UIBase.h"

// The god-of-wealth tap panel: one large tap area; each tap, at most one every clickCd seconds,
// asks the god of wealth for one more throw. Its tip goes after the third tap.
class UIGodMan : public UIBase {
public:
    int clickTimes = 0;
    engine::Ref<engine::GameObject> objTips;
    float clickCd = 0.5f;
    bool canClick = true;

    static void operations(engine::OperationTable<UIGodMan>& ops);
    void OnClick();

    void fields(engine::FieldVisitor& v) override;

private:
    engine::Routine CoolDown();
};
