/*
 * Hands the texture and its window to a visitor, after the base fields.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void RawImage::fields(FieldVisitor& v)
{
    Graphic::fields(v);
    v.field("texture", m_texture);
    v.field("uvRect", m_uvRect);
}

}  // namespace engine
