#pragma once

#include "engine/render/FramePainter.h"
#include "engine/render/PictureStore.h"
#include "engine/render/SoftwareSurface.h"
#include "engine/render/TtfGlyphSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace rendertest {

using namespace engine;

// A headless engine with a canvas at the reference resolution and a software surface the size
// of the screen; the video driver is SDL's dummy one, so no display is needed.
class RenderFixture : public testsupport::EngineTest {
protected:
    RenderFixture()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        root = &scene().createObject("Canvas");
        canvas = &root->addComponent<Canvas>();
        setScreen(1080, 1920);
    }

    static TtfGlyphSource& glyphs()
    {
        static TtfGlyphSource source(TtfGlyphSource::findFont());
        return source;
    }

    // The engine's screen and the surface change together, as when the window is resized.
    void setScreen(int w, int h)
    {
        engine->events().setScreenSize({float(w), float(h)});
        surface = std::make_unique<SoftwareSurface>(w, h);
        painter = std::make_unique<FramePainter>(*surface, glyphs(), pictures);
    }

    void paint() { painter->paint(scene()); }

    // A rectangle in canvas units measured from the parent's lower-left corner.
    static RectTransform& place(GameObject& o, Rect r)
    {
        RectTransform& rt = RectTransform::require(o);
        rt.setAnchorMin({0, 0});
        rt.setAnchorMax({0, 0});
        rt.setPivot({0, 0});
        rt.setSizeDelta({r.width, r.height});
        rt.setAnchoredPosition({r.x, r.y});
        return rt;
    }

    Image& image(const std::string& name, Rect r, Color c, GameObject* parent = nullptr)
    {
        GameObject& o = scene().createObject(name, parent ? parent : root);
        place(o, r);
        Image& img = o.addComponent<Image>();
        img.setColor(c);
        return img;
    }

    // The surface pixel at a point given in screen pixels (y up), as the tests think of it.
    std::uint32_t at(float x, float y) const
    {
        return surface->pixel(int(x), surface->height() - 1 - int(y));
    }
    static std::uint32_t rgb(Color c) { return SoftwareSurface::pack(c) | 0xFF000000u; }
    static std::uint32_t background() { return rgb(FramePainter::kBackground); }

    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    PictureStore pictures;
    std::unique_ptr<SoftwareSurface> surface;
    std::unique_ptr<FramePainter> painter;
};

}  // namespace rendertest
