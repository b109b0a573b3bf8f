#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIPopup.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// What the last bus of temporary students earned ("TemporaryMoney"), shown once they are gone.
// Opens and closes on game time.
class UITemporary : public UIPopup {
public:
    engine::Ref<engine::GameObject> transBg;
    engine::Ref<engine::Button> btnSure;
    engine::Ref<engine::Text> txtGain;

    void OnEnter() override;
    void OnSureClick() { ClosePopup(); }

    // The earnings as shown: no decimals, halves away from zero.
    static std::string FormatGain(float money);

    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return transBg.get(); }
    engine::TweenTime PopupClock() const override { return engine::TweenTime::Game; }
};
