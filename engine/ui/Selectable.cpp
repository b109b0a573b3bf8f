/*
 * Derives one of three states from the press flag and isInteractable, and puts the matching
 * override sprite on the target image. Callers update the flags first and then call refreshState,
 * which acts only when the state differs from the one last shown.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::awake()
{
    UiBehaviour::awake();
    // The usual set-up: the widget's own image is what it tints or swaps.
    if (!m_targetGraphic) m_targetGraphic = gameObject().getComponent<Graphic>();
}

void Selectable::onEnable() { refreshState(); }

void Selectable::onDisable()
{
    // Cleared so that a press cut short does not come back as Pressed when the widget is enabled
    // again.
    m_pressed = false;
    refreshState();
}

void Selectable::setInteractable(bool v)
{
    m_interactable = v;
    if (!v) m_pressed = false;
    refreshState();
}

bool Selectable::isInteractable() const
{
    return m_interactable && isActiveAndEnabled() && CanvasGroup::interactableAt(gameObject());
}

Selectable::State Selectable::currentState() const
{
    // Disabled wins over a press, so a widget locked by a group while held shows Disabled.
    if (!isInteractable()) return State::Disabled;
    return m_pressed ? State::Pressed : State::Normal;
}

void Selectable::refreshState()
{
    const State s = currentState();
    if (s == m_shown) return;
    m_shown = s;
    if (m_transition != Transition::SpriteSwap) return;
    auto* image = dynamic_cast<Image*>(m_targetGraphic.get());
    if (!image) return;
    switch (s) {
    case State::Pressed: image->setOverrideSprite(m_pressedSprite.shared()); break;
    case State::Disabled: image->setOverrideSprite(m_disabledSprite.shared()); break;
    case State::Normal: image->setOverrideSprite(nullptr); break;
    }
}

void Selectable::onPointerDown(PointerEventData&)
{
    if (!isInteractable()) return;
    m_pressed = true;
    refreshState();
}

void Selectable::onPointerUp(PointerEventData&)
{
    // No isInteractable check here: a press must end even if the widget was locked in the
    // meantime.
    m_pressed = false;
    refreshState();
}

void Selectable::fields(FieldVisitor& v)
{
    v.field("interactable", m_interactable);
    v.field("targetGraphic", m_targetGraphic);
    v.field("transition", m_transition);
    v.field("pressedSprite", m_pressedSprite);
    v.field("disabledSprite", m_disabledSprite);
}

}  // namespace engine
