#pragma once

#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Runs its click listeners when a press that began on it ends over it, while interactable.
class Button final : public Selectable, public PointerClickHandler {
public:
    UiEvent<>& onClick() { return m_onClick; }

    void onPointerClick(PointerEventData& event) override;

private:
    UiEvent<> m_onClick;
};

}  // namespace engine
