#pragma once

#include "engine/core/PersistentCallList.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Runs its click handlers when a press that began on it ends over it, while interactable:
// first those bound in its template ("onClick"), then the listeners added in code.
class Button final : public Selectable, public PointerClickHandler {
public:
    UiEvent<>& onClick() { return m_onClick; }
    const PersistentCallList& boundClick() const { return m_boundClick; }

    void onPointerClick(PointerEventData& event) override;

    void fields(FieldVisitor& v) override;

private:
    PersistentCallList m_boundClick;
    UiEvent<> m_onClick;
};

}  // namespace engine
