#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIPopup.h"

#include <string>

namespace engine {
class Button;
class GameObject;
template <class T>
class OperationTable;
}  // namespace engine

// The shop; what it offers here is the day's free diamonds.
class UIShop : public UIPopup {
public:
    static constexpr float kFreeDiamonds = 50.f;

    engine::Ref<engine::GameObject> transBg;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnFree;
    engine::Ref<engine::GameObject> objFreeTips;

    // Today's key of the free diamonds ("MM/dd/yyyy" + "FreeDiamond").
    static std::string FreeDiamondKey();

    void OnEnter() override;
    void OnFreeDiamondClick();
    void OnCloseClick();

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UIShop>& ops);

protected:
    engine::GameObject* PopupBody() const override { return transBg.get(); }
};
