#pragma once

#include "data/NormalEventData.h"
#include "framework/ui/UIPopup.h"

#include <functional>

// The reward-offer popup: one bonus offered, taken or declined; the opener learns which.
class UIGetMoney : public UIPopup {
public:
    // Called from the opener's OpenUI callback, before the popup is shown.
    void InitData(GF::NormalEventData data, std::function<void(bool)> callback);

protected:
    engine::GameObject* PopupBody() const override { return nullptr; }
};
