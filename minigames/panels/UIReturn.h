#pragma once

#include "framework/ui/UIPopup.h"

namespace engine {
template <class T>
class OperationTable;
}

// The leave-level dialog of the driving course: go on playing, or back to the map.
class UIReturn : public UIPopup {
public:
    void Btn_Continue();
    // Leaves the level without a win and goes back to the map.
    void Btn_Back();

    static void operations(engine::OperationTable<UIReturn>& ops);

protected:
    engine::GameObject* PopupBody() const override { return nullptr; }
};
