#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(PointerEventData&)
{
    if (!isInteractable()) return;
    m_onClick.invoke();
}

}  // namespace engine
