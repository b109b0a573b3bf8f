// One software-drawn frame at 1080x1920: a map of 200 renderers seen from above through an
// orthographic camera, under a canvas of 100 widgets (panels, bars, icons, texts in the three
// languages). The budget is 8 ms on one core.
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/media/Renderer.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/FramePainter.h"
#include "engine/render/PictureStore.h"
#include "engine/render/SoftwareSurface.h"
#include "engine/render/TtfGlyphSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

// Both anchors and the pivot sit at the parent's lower-left corner, so r.x and r.y are offsets
// from that corner and, with the anchors equal, the size delta is the full size. The top bar's {0,
// 1760, 1080, 160} thus spans y 1760 to 1920.
RectTransform& placeAt(GameObject& o, Rect r)
{
    RectTransform& rt = RectTransform::require(o);
    rt.setAnchorMin({0, 0});
    rt.setAnchorMax({0, 0});
    rt.setPivot({0, 0});
    rt.setSizeDelta({r.width, r.height});
    rt.setAnchoredPosition({r.x, r.y});
    return rt;
}

// Builds the whole scene once and paints it once, so the timed loop has nothing left to do but
// repaint it.
struct Frame {
    Frame() : engine(std::make_unique<Engine>()), surface(1080, 1920), glyphs(TtfGlyphSource::findFont())
    {
        // Must match the surface's size, as the widget rectangles below are written in its pixels.
        engine->events().setScreenSize({1080, 1920});
        Scene& s = engine->scene();
        GameObject& eye = s.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({0, 50, 0});
        // Turned 90 degrees about x, the camera looks straight down from y = 50.
        eye.transform().setEulerAngles({90, 0, 0});
        Camera& cam = eye.addComponent<Camera>();
        cam.setOrthographic(true);
        cam.setOrthographicSize(20);
        // 160 buildings and props (boxes) and 40 flat markers, in a 20 x 10 grid.
        for (int i = 0; i < 200; ++i) {
            GameObject& o = s.createObject("Thing" + std::to_string(i));
            // Column is i % 10 and row is i / 10 in whole numbers: i = 57 lands at x 5.4, height
            // 0, z -9. The grid spans x -10 to 9.8 and z -19 to 19.
            o.transform().setPosition({-10.f + float(i % 10) * 2.2f, float(i % 3), -19.f + float(i / 10) * 2.f});
            auto material = std::make_shared<Material>();
            material->colors["_Color"] = {0.2f + 0.03f * float(i % 20), 0.5f, 0.3f, 1.f};
            // Picks grid columns 4 and 9 for the markers.
            if (i % 5 == 4) {
                o.transform().setEulerAngles({90, 0, 0});
                SpriteRenderer& sr = o.addComponent<SpriteRenderer>();
                sr.sprite.set(std::make_shared<Sprite>(Sprite{"marker", {150, 150}, {0.9f, 0.8f, 0.2f, 1.f}}));
            } else {
                // At 1.8 by 1.6 on a 2.2 by 2 pitch, neighbouring boxes leave a gap of 0.4 both
                // ways.
                o.addComponent<BoxCollider>().setSize({1.8f, 1.f, 1.6f});
                o.addComponent<MeshRenderer>().setSharedMaterial(material);
            }
        }
        // A top bar and a list panel of 9 rows of 11 widgets: 101 widgets.
        GameObject& root = s.createObject("Canvas");
        root.addComponent<Canvas>();
        GameObject& bar = s.createObject("TopBar", &root);
        placeAt(bar, {0, 1760, 1080, 160});
        bar.addComponent<Image>().setColor({0.1f, 0.1f, 0.1f, 0.8f});
        GameObject& panel = s.createObject("Panel", &root);
        placeAt(panel, {40, 200, 1000, 1400});
        panel.addComponent<Image>().setColor({1, 1, 1, 0.9f});
        const char* names[] = {"Coach", "教练", "教練"};
        for (int r = 0; r < 9; ++r) {
            GameObject& row = s.createObject("Row" + std::to_string(r), &panel);
            // Rows are 130 high on a pitch of 150; the ninth ends at 20 + 1200 + 130 = 1350,
            // inside the panel's 1400.
            placeAt(row, {20, 20.f + 150.f * float(r), 960, 130});
            row.addComponent<Image>().setColor({0.85f, 0.9f, 0.95f, 1});
            GameObject& label = s.createObject("Name", &row);
            placeAt(label, {140, 60, 500, 60});
            Text& t = label.addComponent<Text>();
            // The colour tag makes one label change colour midway: row 4 reads 教练 5/30 with only
            // the 5 tinted.
            t.setText(std::string(names[r % 3]) + " <color=#35ba16>" + std::to_string(r + 1) + "</color>/30");
            t.setFontSize(40);
            t.setColor({0.1f, 0.1f, 0.1f, 1});
            GameObject& fill = s.createObject("Skill", &row);
            placeAt(fill, {140, 15, 500, 30});
            Image& f = fill.addComponent<Image>();
            f.setType(Image::Type::Filled);
            f.setFillMethod(Image::FillMethod::Horizontal);
            // Runs from 0.1 to 0.9, so every bar is cut partway.
            f.setFillAmount(0.1f * float(r + 1));
            f.setColor({0.2f, 0.7f, 0.3f, 1});
            for (int i = 0; i < 8; ++i) {
                GameObject& icon = s.createObject("Icon", &row);
                // Icons alternate between y 10 and 70; the last ends at x 660 + 252 + 32 = 944,
                // within the row's 960.
                placeAt(icon, {660.f + 36.f * float(i), 10.f + float(i % 2) * 60.f, 32, 50});
                Image& img = icon.addComponent<Image>();
                img.setSprite(std::make_shared<Sprite>(Sprite{"icon_star", {64, 64}, {1, 0.8f, 0.1f, 1}}));
            }
        }
        painter = std::make_unique<FramePainter>(surface, glyphs, pictures);
        engine->tick();
        painter->paint(s);  // glyphs rendered once, as after the first frame in the window
    }

    // Members are destroyed in reverse order, so the painter goes before the surface, glyphs and
    // pictures it was built with.
    std::unique_ptr<Engine> engine;
    SoftwareSurface surface;
    TtfGlyphSource glyphs;
    PictureStore pictures;
    std::unique_ptr<FramePainter> painter;
};

// The engine isn't ticked inside the loop: the scene stays the same and the time is that of
// painting alone.
void BM_RenderFrame200Renderers100Widgets(benchmark::State& state)
{
    Frame frame;
    for (auto _ : state) {
        frame.painter->paint(frame.engine->scene());
        // Makes the pixels count as used, so the compiler can't drop the drawing.
        benchmark::DoNotOptimize(frame.surface.pixels().data());
    }
}
BENCHMARK(BM_RenderFrame200Renderers100Widgets)->Unit(benchmark::kMillisecond);

}  // namespace
