/*
 * Hands the mask's one setting to a field visitor.
 */
#include "engine/ui/Mask.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void Mask::fields(FieldVisitor& v) { v.field("showMaskGraphic", m_showMaskGraphic); }

}  // namespace engine
