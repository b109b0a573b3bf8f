#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Something drawn on a canvas: a tint and whether the pointer can hit it. Only enabled
// graphics with raycastTarget set are hit, anywhere inside their rectangle.
class Graphic : public UiBehaviour {
public:
    Color color() const { return m_color; }
    void setColor(Color c) { m_color = c; }
    float alpha() const { return m_color.a; }
    void setAlpha(float a) { m_color.a = a; }
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool v) { m_raycastTarget = v; }

    // The alpha it is drawn with: its own times every enabled canvas group at or above it.
    float effectiveAlpha() const;

    void fields(FieldVisitor& v) override;

protected:
    Color m_color = Color::white();
    bool m_raycastTarget = true;
};

}  // namespace engine
