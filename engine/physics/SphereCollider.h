#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; a non-uniform scale stretches it by its largest axis, as a sphere cannot squash.
class SphereCollider : public Collider {
public:
    float radius() const { return m_radius; }
    void setRadius(float r)
    {
        m_radius = r;
        changed();
    }

    WorldShape worldShape() const override;
    void fields(FieldVisitor& v) override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine
