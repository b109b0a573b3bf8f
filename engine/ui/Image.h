#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// A sprite on the canvas. Headless nothing is drawn; what a renderer would need is kept.
class Image final : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    const AssetRef<Sprite>& sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<const Sprite> s) { m_sprite.set(std::move(s)); }
    void setSprite(const AssetRef<Sprite>& s) { m_sprite = s; }
    // Shown instead of the sprite while set (a button's pressed look); null clears it.
    const Sprite* overrideSprite() const { return m_override.get(); }
    void setOverrideSprite(std::shared_ptr<const Sprite> s) { m_override = std::move(s); }
    // The sprite drawn now.
    const Sprite* activeSprite() const { return m_override ? m_override.get() : m_sprite.get(); }

    Type type() const { return m_type; }
    void setType(Type t) { m_type = t; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod m) { m_fillMethod = m; }
    int fillOrigin() const { return m_fillOrigin; }
    void setFillOrigin(int v) { m_fillOrigin = v; }
    // 0..1; values outside are held at the ends.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float v);
    bool fillClockwise() const { return m_fillClockwise; }
    void setFillClockwise(bool v) { m_fillClockwise = v; }
    bool preserveAspect() const { return m_preserveAspect; }
    void setPreserveAspect(bool v) { m_preserveAspect = v; }

    // Sizes the rectangle to the active sprite (anchors joined, so the size is absolute).
    // Without a sprite nothing changes.
    void setNativeSize();

    void fields(FieldVisitor& v) override;

private:
    AssetRef<Sprite> m_sprite;
    std::shared_ptr<const Sprite> m_override;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    float m_fillAmount = 1.f;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

}  // namespace engine
