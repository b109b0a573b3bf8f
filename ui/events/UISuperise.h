#pragma once

#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "framework/ui/UIPopup.h"

namespace engine {
class GameObject;
}

// The surprise offer of the flag on the map, in two pages: decline silences the flag for 5 h;
// accept turns to the second page, whose confirm raises the flag for good (+10 capacity).
class UISuperise : public UIPopup {
public:
    static constexpr float kFlagDelay = 0.75f;
    static constexpr int kFlagZoom = 25;

    engine::Ref<engine::GameObject> transBg01;
    engine::Ref<engine::GameObject> transBg02;

    void OnNoClick();
    void OnYesClick();
    void OnOkClick();

    void fields(engine::FieldVisitor& v) override;
    // The three buttons are bound in the template.
    static void operations(engine::OperationTable<UISuperise>& ops);

protected:
    engine::GameObject* PopupBody() const override;

private:
    static void Declined();
    static void Accepted();

    bool m_secondPage = false;
};
