// Hit-testing one pointer against a canvas of 1,000 widgets. The miss is the worst case:
// every widget is visited and none is hit.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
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

// 10 panels of 20 rows; a row is an image with a button, a text and two icons: 1,000 widgets.
struct Screen {
    Screen() : engine(std::make_unique<Engine>())
    {
        Scene& s = engine->scene();
        GameObject& root = s.createObject("Canvas");
        root.addComponent<Canvas>();
        for (int p = 0; p < 10; ++p) {
            GameObject& panel = s.createObject("Panel" + std::to_string(p), &root);
            placeAt(panel, {0, 100, 1080, 1600});
            for (int r = 0; r < 20; ++r) {
                GameObject& row = s.createObject("Row" + std::to_string(r), &panel);
                placeAt(row, {40, 80.f * r, 1000, 70});
                row.addComponent<Image>();
                row.addComponent<Button>();
                GameObject& label = s.createObject("Label", &row);
                placeAt(label, {10, 10, 600, 50});
                label.addComponent<Text>().setText("<color=#35ba16>12</color>/30");
                for (int i = 0; i < 2; ++i) {
                    GameObject& icon = s.createObject("Icon", &row);
                    placeAt(icon, {700.f + 120.f * i, 5, 60, 60});
                    icon.addComponent<Image>();
                }
                GameObject& badge = s.createObject("Badge", &row);
                placeAt(badge, {950, 40, 40, 30});
                badge.addComponent<Image>();
            }
        }
        Canvas::forceUpdateCanvases();
    }
    std::unique_ptr<Engine> engine;
};

void BM_HitTestMiss(benchmark::State& state)
{
    Screen screen;
    EventSystem& events = screen.engine->events();
    for (auto _ : state) benchmark::DoNotOptimize(events.raycast({1060, 1850}));
    state.SetLabel("1000 widgets, pointer over none");
}
BENCHMARK(BM_HitTestMiss)->Unit(benchmark::kMicrosecond);

void BM_HitTestBottomWidget(benchmark::State& state)
{
    Screen screen;
    EventSystem& events = screen.engine->events();
    // Row 0 of the first panel lies under nine later panels' row 0; move those away so the
    // bottom-most widget is the one hit, after every other has been tried.
    for (int p = 1; p < 10; ++p)
        screen.engine->scene().find("Canvas/Panel" + std::to_string(p))->transform().translate({0, 3000, 0});
    for (auto _ : state) benchmark::DoNotOptimize(events.raycast({45, 105}));
    state.SetLabel("1000 widgets, the first drawn is hit");
}
BENCHMARK(BM_HitTestBottomWidget)->Unit(benchmark::kMicrosecond);

}  // namespace
