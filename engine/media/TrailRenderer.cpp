/*
 * Visits the base renderer's fields first, then the trail's two.
 */
#include "engine/media/TrailRenderer.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void TrailRenderer::fields(FieldVisitor& v)
{
    Renderer::fields(v);
    v.field("emitting", emitting);
    v.field("time", time);
}

}  // namespace engine
