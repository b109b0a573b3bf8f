/*
 * Keeps the fill amount within 0..1 on both ways in, setter and field visitor, and fits the
 * rectangle to the active sprite.
 */
#include "engine/ui/Image.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setFillAmount(float v) { m_fillAmount = mathf::clamp01(v); }

void Image::setNativeSize()
{
    const Sprite* s = activeSprite();
    if (!s) return;
    RectTransform& rt = rectTransform();
    // Joined anchors add no share of the parent's size, so the size delta alone is the size.
    rt.setAnchorMax(rt.anchorMin());
    rt.setSizeDelta(s->size);
}

void Image::fields(FieldVisitor& v)
{
    Graphic::fields(v);
    v.field("sprite", m_sprite);
    v.field("type", m_type);
    v.field("fillMethod", m_fillMethod);
    v.field("fillOrigin", m_fillOrigin);
    v.field("fillAmount", m_fillAmount);
    v.field("fillClockwise", m_fillClockwise);
    v.field("preserveAspect", m_preserveAspect);
    // A visitor writes the member directly, past the clamp in setFillAmount().
    m_fillAmount = mathf::clamp01(m_fillAmount);
}

}  // namespace engine
