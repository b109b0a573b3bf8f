#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The framework's base service: the editor-resource-mode switch and the game speed.
class BaseComponent : public Behaviour {
public:
    // Assets straight from the content folder, without the resource system's start-up.
    bool EditorResourceMode() const { return m_editorResourceMode; }
    void SetEditorResourceMode(bool on) { m_editorResourceMode = on; }

    float GameSpeed() const;
    void SetGameSpeed(float speed);
    // Time scale 1.
    void ResetNormalGameSpeed() { SetGameSpeed(1.f); }

    void fields(FieldVisitor& visitor) override;

private:
    bool m_editorResourceMode = false;
};

}  // namespace engine
