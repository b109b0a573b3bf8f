#pragma once

#include "engine/media/Renderer.h"

namespace engine {

// A trail behind a moving object (tyre marks); headless it only remembers clears.
class TrailRenderer : public Renderer {
public:
    bool emitting = true;
    float time = 1.f;

    void fields(FieldVisitor& v) override;
    void clear() { ++m_clearCount; }
    int clearCount() const { return m_clearCount; }

private:
    int m_clearCount = 0;
};

}  // namespace engine
