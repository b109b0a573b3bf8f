#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"

namespace engine {
class GameObject;
}

// The side-bar button of the god of wealth's offer: a tap glides the map camera over the god and,
// half a second later, taps him (his offer opens when he is ready).
class GodManItem : public GF::MVC::ComponentEx {
public:
    static inline engine::Ref<GodManItem> Instance;

    // The moving part of the button, and screen markers it may travel between.
    engine::Ref<engine::GameObject> transOrigin;
    engine::Ref<engine::GameObject> transLeft;
    engine::Ref<engine::GameObject> transRight;
    engine::Ref<engine::GameObject> transTop;
    engine::Vector3 m_originPos;
    bool m_isRight = true;

    void OnClick();

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void start() override;
};
