#pragma once

#include "engine/render/ScreenMap.h"
#include "engine/render/SpritePainter.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Renderer;
class Scene;

// Draws the world through a camera (orthographic or perspective, as it says): each running
// renderer as the outline of its box (its box or sphere collider, else the sprite's quad,
// else a unit cube through its transform), far before near, in its material colour or its
// sprite; world texts; playing particle systems as a ring of dots. Nothing behind the near
// plane is drawn. A box shows the faces that look at the camera, each a little darker than the
// top (which has the colour itself), so a map of boxes still reads as buildings.
//
// Sizes: a sprite with no `size` is its pixel size at 100 pixels per world unit; a world
// text's character is fontSize x characterSize / 10 world units tall (fontSize 0 reads 13).
class SceneDrawer {
public:
    static constexpr float kSpritePixelsPerUnit = 100.f;

    explicit SceneDrawer(SpritePainter& painter) : m_painter(painter) {}

    // Camera::main() when no camera is given; nothing without one.
    void draw(const Scene& scene, const Camera* camera = nullptr);

private:
    struct Face {
        std::array<Vector2, 4> corners;  // surface pixels
        float light;
    };
    struct Item {
        float depth;
        std::size_t order;
        enum class Kind { Shape, Text, Particles } kind;
        const void* source;
        std::vector<Vector2> outline;  // surface pixels, convex, for shapes
        std::vector<Face> faces;       // the faces of a box that look at the camera
    };

    bool project(const Camera& camera, const std::vector<Vector3>& corners, Item& item);
    void drawShape(const Item& item);
    void drawText(const Camera& camera, const Item& item);
    void drawParticles(const Camera& camera, const Item& item);
    float pixelsPerUnit(const Camera& camera, float depth) const;

    SpritePainter& m_painter;
    ScreenMap m_map{{1.f, 1.f}, 1, 1};
    std::vector<Item> m_items;
    std::vector<Vector3> m_corners;
    std::vector<Vector2> m_points;
    double m_time = 0.0;
};

}  // namespace engine
