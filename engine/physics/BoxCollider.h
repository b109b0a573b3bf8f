#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An oriented box: it turns and scales with its object.
class BoxCollider : public Collider {
public:
    Vector3 size() const { return m_size; }
    void setSize(Vector3 s)
    {
        m_size = s;
        changed();
    }

    WorldShape worldShape() const override;
    void fields(FieldVisitor& v) override;

private:
    Vector3 m_size = Vector3::one();
};

}  // namespace engine
