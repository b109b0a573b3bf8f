#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIBase.h"

namespace engine {
class ScrollRect;
}

// The car list: it opens scrolled to its right end.
class UIChoseCar : public UIBase {
public:
    static constexpr float kScrollSeconds = 0.5f;

    engine::Ref<engine::ScrollRect> sr;

    void OnEnter() override;

    void fields(engine::FieldVisitor& v) override;
};
