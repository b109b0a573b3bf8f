#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "framework/ui/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The transition into (0) and out of (1) a mini-game: its bar fills in 0.5 s of real time and
// the panel closes. A return stops the mini-game's sounds and pays a doubled reward as it
// closes, also when it is closed early (the game manager replaces a transition still
// running), so no exit skips them.
class UIGo2MiniGame : public UIBase {
public:
    static constexpr int kEntering = 0;
    static constexpr int kReturning = 1;
    static constexpr float kFillSeconds = 0.5f;

    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Image> transProgress;
    int direction = kEntering;

    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnExit() override;

    void fields(engine::FieldVisitor& v) override;

private:
    engine::Tween _fill;
    bool _returnDone = false;
};
