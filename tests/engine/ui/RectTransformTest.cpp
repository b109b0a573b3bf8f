/*
 * Checks how a rectangle is resolved from anchors, pivot, position and size delta, and how it
 * answers to canvas scaling, parent changes and moves made through the transform. World rectangles
 * are in screen pixels, while anchored positions and sizes are in canvas units, so the expected
 * numbers differ by the scale factor once the screen leaves 1080x1920. Rectangles are read
 * straight after a setter, with no frame in between, so they must be worked out on demand. The
 * transform's own position is compared only after a canvas update.
 */
#include "UiFixture.h"

#include "engine/core/Sprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace uitest {
namespace {

void expectRect(const Rect& got, const Rect& want, const std::string& what)
{
    // Scales such as 2/3 have no exact float value, so the sides are compared with a small
    // tolerance.
    constexpr float eps = 0.01f;
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.width, want.width, eps) << what;
    EXPECT_NEAR(got.height, want.height, eps) << what;
}

struct Anchored {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect atReference;  // 1080x1920: canvas units are pixels
    Rect atNarrow;     // 720x1600, width matched: scale 2/3, canvas 1080x2400
};

// UiFixture is already a test fixture, so only the parameter interface is mixed in; TestWithParam
// would bring in a second test base.
class AnchoredLayoutTest : public UiFixture, public ::testing::WithParamInterface<Anchored> {};

TEST_P(AnchoredLayoutTest, ResolvesOnBothScreens)
{
    const Anchored& c = GetParam();
    GameObject& o = scene().createObject("W", root);
    RectTransform& rt = RectTransform::require(o);
    rt.setAnchorMin(c.anchorMin);
    rt.setAnchorMax(c.anchorMax);
    rt.setPivot(c.pivot);
    rt.setSizeDelta(c.sizeDelta);
    rt.setAnchoredPosition(c.position);

    expectRect(rt.worldRect(), c.atReference, c.name);
    // Only the screen changes; the setters are not called again, so the same anchors must give the
    // new rectangle.
    Canvas::setScreenSize({720.f, 1600.f});
    expectRect(rt.worldRect(), c.atNarrow, c.name);
    // The transform follows after a canvas pass, so world positions read elsewhere agree.
    Canvas::forceUpdateCanvases();
    // The transform's origin is the pivot, not the lower-left corner. For bottomBar, pivot x 0.5
    // on a width of 720 puts it at x 360.
    const Vector3 pivotWorld = o.transform().position();
    EXPECT_NEAR(pivotWorld.x, c.atNarrow.x + c.pivot.x * c.atNarrow.width, 0.01f) << c.name;
    EXPECT_NEAR(pivotWorld.y, c.atNarrow.y + c.pivot.y * c.atNarrow.height, 0.01f) << c.name;
}

// 720 / 1080, the narrow screen's scale. Rectangles below are written in canvas units times k:
// topRight has its top at 2400 - 30 and its bottom 50 lower, at 2320.
constexpr float k = 2.f / 3.f;
// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchoredLayoutTest,
    ::testing::Values(
        Anchored{"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910, 200, 100},
                 {440 * k, 1150 * k, 200 * k, 100 * k}},
        Anchored{"topRight", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}, {960, 1840, 100, 50},
                 {960 * k, 2320 * k, 100 * k, 50 * k}},
        Anchored{"stretchedWithMargins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880},
                 {20 * k, 20 * k, 1040 * k, 2360 * k}},
        Anchored{"bottomBar", {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {0, 120}, {0, 10, 1080, 120},
                 {0, 10 * k, 720, 120 * k}}),
    [](const ::testing::TestParamInfo<Anchored>& p) { return std::string(p.param.name); });

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, MatchingHeightKeepsTheReferenceHeight)
{
    // With 1 only the height counts: 1920 / 1920 gives scale 1, and the extra screen width becomes
    // canvas width.
    canvas->setMatchWidthOrHeight(1.f);
    Canvas::setScreenSize({1440.f, 1920.f});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
    EXPECT_EQ(canvas->size(), (Vector2{1440.f, 1920.f}));
    canvas->setMatchWidthOrHeight(0.5f);
    // The blend works on logarithms: half of +1 and half of -1 make 0, so the scale is 1. A plain
    // average of 2 and 0.5 would be 1.25.
    Canvas::setScreenSize({2160.f, 960.f});  // width x2, height x0.5: the blend cancels out
    EXPECT_NEAR(canvas->scaleFactor(), 1.f, 1e-5f);
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParents)
{
    GameObject& panel = box("Panel", {100, 200, 400, 300});
    GameObject& child = scene().createObject("Child", &panel);
    RectTransform& crt = RectTransform::require(child);
    crt.setAnchorMin({0, 0});
    crt.setAnchorMax({1, 1});
    crt.setSizeDelta({-20, -20});  // 10 in from every edge

    expectRect(crt.worldRect(), {110, 210, 380, 280}, "inside the panel");
    // The child's size delta stays at -20, so its width follows the parent: 600 - 20 = 580.
    RectTransform::of(panel)->setSizeDelta({600, 300});
    expectRect(crt.worldRect(), {110, 210, 580, 280}, "after the panel grew");
    // The panel's pivot is its lower-left corner, (100, 200), which stays put. The child's inset
    // of 10 shrinks to 5 and its 580x280 to 290x140.
    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    expectRect(crt.worldRect(), {105, 205, 290, 140}, "scaled about the panel's pivot");
}

TEST_F(RectTransformTest, MoveThroughTheTransformBecomesTheAnchoredPosition)
{
    GameObject& panel = box("Panel", {100, 200, 400, 300});
    RectTransform& rt = *RectTransform::of(panel);
    // What a tween does: it only knows the transform.
    const Vector3 p = panel.transform().localPosition();
    // The move must come back as an anchored position: 200 + 750 = 950, with x untouched.
    panel.transform().setLocalPosition(p + Vector3{0, 750, 0});
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{100, 950}));
    // And a screen change afterwards keeps the moved place relative to its anchor.
    rt.setAnchorMin({1, 0});
    // Changing anchors keeps the anchored position, so the panel jumps to 100 units right of the
    // canvas edge, at 1180.
    rt.setAnchorMax({1, 0});
    Canvas::setScreenSize({1080.f * 2, 1920.f * 2});  // scale 2, same canvas size
    expectRect(rt.worldRect(), {(1080 + 100) * 2.f, 950 * 2.f, 800, 600}, "anchored right, moved up");
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceUnderTheNewAnchors)
{
    GameObject& a = box("A", {0, 0, 500, 500});
    GameObject& b = box("B", {500, 500, 500, 500});
    GameObject& w = box("W", {100, 100, 50, 50}, &a);
    // Passing true keeps the world place, so the anchored position is rewritten against the new
    // parent's corner: 100 - 500 = -400 on both axes.
    w.setParent(&b, true);
    RectTransform& rt = *RectTransform::of(w);
    expectRect(rt.worldRect(), {100, 100, 50, 50}, "same place after the move");
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{-400, -400}));
}

TEST_F(RectTransformTest, OffsetsEditTheEdgesOfAStretchedRectangle)
{
    GameObject& o = scene().createObject("Bar", root);
    RectTransform& rt = RectTransform::require(o);
    rt.setAnchorMin({0, 0});
    rt.setAnchorMax({1, 0});
    rt.setOffsetMin({30, 0});
    // Offsets are measured from their own anchors: the right edge is 1080 - 50 = 1030, which
    // leaves 1000 from x 30. Setting this one must not disturb offsetMin.
    rt.setOffsetMax({-50, 80});
    expectRect(rt.worldRect(), {30, 0, 1000, 80}, "edges");
    EXPECT_EQ(rt.offsetMin(), (Vector2{30, 0}));
    EXPECT_EQ(rt.offsetMax(), (Vector2{-50, 80}));
}

TEST_F(RectTransformTest, NativeSizeComesFromTheShownSprite)
{
    GameObject& o = scene().createObject("Img", root);
    auto& img = o.addComponent<Image>();
    RectTransform& rt = *RectTransform::of(o);
    rt.setAnchorMin({0, 0});
    rt.setAnchorMax({1, 1});
    img.setNativeSize();  // no sprite: unchanged
    // On stretched anchors the size delta is added to the parent: the 100x100 a new rectangle has
    // makes 1080 + 100 by 1920 + 100.
    EXPECT_EQ(rt.size(), (Vector2{1180, 2020}));
    img.setSprite(std::make_shared<Sprite>(Sprite{"wheel", {256, 128}, Color::white()}));
    img.setNativeSize();
    EXPECT_EQ(rt.size(), (Vector2{256, 128}));
    // The anchors must meet in one point, or the size would still vary with the parent.
    EXPECT_EQ(rt.anchorMin(), rt.anchorMax());
}

}  // namespace
}  // namespace uitest
