#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/EUILEVELTYPE.h"

#include <map>

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

class UIBase;

// The interface root: the canvas every panel is drawn on, its camera and the three layer
// roots "MainRoot", "MiddleRoot", "TipRoot".
class UIRoot : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> _UICamera;
    std::map<EUILEVELTYPE, engine::Ref<engine::GameObject>> _rootGroup;

    // Finds the camera of the child "UICamera" and the layer roots. Without that camera it
    // logs an error and registers no layer.
    void Init();

    // Parents the panel to its layer's root (the interface root itself for a layer without
    // one) and resets its placement so it fills the root as its anchors say.
    void ShowUI(UIBase& panel);

    // 0: drawn over the screen; 1: drawn by the interface camera (the normal mode).
    void ChangeRenderMode(int mode);

    engine::Camera* UICamera() const { return _UICamera.get(); }
    // The layer's root node, or null when it has none.
    engine::GameObject* LayerRoot(EUILEVELTYPE level) const;

private:
    engine::Canvas* FindCanvas() const;
};
