#pragma once

#include "engine/core/Sprite.h"
#include "engine/media/Renderer.h"

namespace engine {

// A sprite drawn in the world (map markers, flat decorations).
class SpriteRenderer : public Renderer {
public:
    AssetRef<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    // World size a sliced or tiled sprite is drawn at (bars grow through it); zero draws the
    // sprite at its own size.
    Vector2 size;

    void fields(FieldVisitor& v) override;
};

}  // namespace engine
