#include "engine/core/Behaviour.h"

#include "engine/core/Scene.h"

namespace engine {

void Behaviour::setEnabled(bool enabled) { m_gameObject->scene().setBehaviourEnabled(*this, enabled); }

}  // namespace engine
