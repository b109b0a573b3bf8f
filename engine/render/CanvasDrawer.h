#pragma once

#include "engine/render/ScreenMap.h"
#include "engine/render/SpritePainter.h"

#include <vector>

namespace engine {

class Image;
class RawImage;
class RectTransform;
class Scene;
class Text;

// Draws the interface: every enabled root canvas of the scene, bottom first, each tree in
// hierarchy order (a parent under its children, later siblings on top). Images (colour, fill,
// sprite), raw images and texts are drawn with their canvas-group alpha; a mask clips its
// subtree to its rectangle.
class CanvasDrawer {
public:
    explicit CanvasDrawer(SpritePainter& painter) : m_painter(painter) {}

    void draw(const Scene& scene);

private:
    void visit(const RectTransform& rt, float alpha);
    void drawImage(const Image& image, const RectTransform& rt, float alpha);
    void drawRawImage(const RawImage& image, const RectTransform& rt, float alpha);
    void drawText(const Text& text, const RectTransform& rt, float alpha);
    // A filled image's visible part: a strip, or a wedge swept from its origin.
    void drawFilled(const Image& image, const Rect& screen, Color tint, Color flat, const std::string& name);

    SpritePainter& m_painter;
    ScreenMap m_map{{1.f, 1.f}, 1, 1};
    std::vector<Vector2> m_corners;
};

}  // namespace engine
