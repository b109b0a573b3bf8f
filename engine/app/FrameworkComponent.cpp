/*
 * Hands the kind string to a field visitor as "kind".
 */
#include "engine/app/FrameworkComponent.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void FrameworkComponent::fields(FieldVisitor& visitor) { visitor.field("kind", m_kind); }

}  // namespace engine
