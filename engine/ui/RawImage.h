#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// A texture drawn through a window of texture coordinates (a scrolling backdrop, a mini-map).
class RawImage final : public Graphic {
public:
    const AssetRef<Sprite>& texture() const { return m_texture; }
    void setTexture(std::shared_ptr<const Sprite> t) { m_texture.set(std::move(t)); }
    // The part of the texture shown, in texture coordinates; (0, 0, 1, 1) is all of it.
    Rect uvRect() const { return m_uvRect; }
    void setUvRect(Rect r) { m_uvRect = r; }

    void fields(FieldVisitor& v) override;

private:
    AssetRef<Sprite> m_texture;
    Rect m_uvRect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine
