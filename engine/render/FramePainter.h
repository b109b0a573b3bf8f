#pragma once

#include "engine/render/CanvasDrawer.h"
#include "engine/render/SceneDrawer.h"

namespace engine {

// One whole picture of the game: the background, the world through the main camera, then
// the interface on top.
class FramePainter {
public:
    static constexpr Color kBackground{0.16f, 0.19f, 0.21f, 1.f};

    FramePainter(DrawSurface& surface, GlyphSource& glyphs, PictureStore& pictures)
        : m_text(glyphs), m_painter(surface, m_text, pictures), m_scene(m_painter), m_canvas(m_painter)
    {
    }

    void paint(const Scene& scene)
    {
        m_painter.surface().clear(kBackground);
        m_scene.draw(scene);
        m_canvas.draw(scene);
    }

private:
    TextPainter m_text;
    SpritePainter m_painter;
    SceneDrawer m_scene;
    CanvasDrawer m_canvas;
};

}  // namespace engine
