#pragma once

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// The top-most raycast target under a screen point; all null when the point is over none.
struct UiRaycastResult {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;

    explicit operator bool() const { return object != nullptr; }
};

}  // namespace engine
