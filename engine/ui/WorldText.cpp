/*
 * Hands all seven members to the visitor under fixed names, so renaming a member does not change
 * its field name.
 */
#include "engine/ui/WorldText.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void WorldText::fields(FieldVisitor& v)
{
    v.field("text", m_text);
    v.field("color", m_color);
    v.field("fontSize", m_fontSize);
    v.field("characterSize", m_characterSize);
    v.field("anchor", m_anchor);
    v.field("alignment", m_alignment);
    v.field("richText", m_richText);
}

}  // namespace engine
