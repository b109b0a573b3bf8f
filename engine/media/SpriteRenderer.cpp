/*
 * Visits the base renderer's fields first, then the sprite's own four.
 */
#include "engine/media/SpriteRenderer.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void SpriteRenderer::fields(FieldVisitor& v)
{
    Renderer::fields(v);
    v.field("sprite", sprite);
    v.field("color", color);
    v.field("flipX", flipX);
    v.field("size", size);
}

}  // namespace engine
