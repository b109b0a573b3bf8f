/*
 * Hands the label's own fields to the visitor after those of its Graphic base.
 */
#include "engine/ui/Text.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void Text::fields(FieldVisitor& v)
{
    Graphic::fields(v);
    v.field("text", m_text);
    v.field("fontSize", m_fontSize);
    v.field("alignment", m_alignment);
    v.field("richText", m_richText);
}

}  // namespace engine
