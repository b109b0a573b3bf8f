/*
 * Combines a graphic's own alpha with that of the groups around it: 0.5 under a group at 0.5 is
 * drawn at 0.25.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float Graphic::effectiveAlpha() const { return m_color.a * CanvasGroup::alphaAt(gameObject()); }

void Graphic::fields(FieldVisitor& v)
{
    v.field("color", m_color);
    v.field("raycastTarget", m_raycastTarget);
}

}  // namespace engine
