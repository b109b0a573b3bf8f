#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIPopup.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Toggle;
}  // namespace engine

// The map's five stars and how far the experience has gone into the current band, as it
// stands when the panel opens.
class UIStar : public UIPopup {
public:
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<engine::Toggle>> star;
    engine::Ref<engine::Image> progressImg;
    std::vector<engine::Ref<engine::GameObject>> arrLockObj;
    std::vector<engine::Ref<engine::GameObject>> arrUnlockObj;

    void OnEnter() override;
    void OnExit() override;
    void Close();
    void SetActive(int n);

    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return Bg.get(); }

private:
    std::uint64_t m_closeListener = 0;
};
