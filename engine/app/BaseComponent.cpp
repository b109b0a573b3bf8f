/*
 * Passes the game speed straight to the current engine's time scale, keeping no copy, and exposes
 * the resource-mode switch to field visitors.
 */
#include "engine/app/BaseComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

float BaseComponent::GameSpeed() const { return Engine::current().time().timeScale(); }

void BaseComponent::SetGameSpeed(float speed) { Engine::current().time().setTimeScale(speed); }

void BaseComponent::fields(FieldVisitor& visitor) { visitor.field("editorResourceMode", m_editorResourceMode); }

}  // namespace engine
