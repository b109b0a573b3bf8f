/*
 * Turns an accepted click into two rounds of handlers.
 */
#include "engine/ui/Button.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void Button::onPointerClick(PointerEventData&)
{
    if (!isInteractable()) return;
    // The bound calls may destroy this button, so self is tested before m_onClick is touched.
    Ref<Button> self(*this);
    m_boundClick.invoke();
    if (self) m_onClick.invoke();
}

void Button::fields(FieldVisitor& v)
{
    Selectable::fields(v);
    v.field("onClick", m_boundClick);
}

}  // namespace engine
