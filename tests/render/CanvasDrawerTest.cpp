/*
 * Builds small canvas scenes, paints them into a software surface and reads single pixels back to
 * check placement, clipping, order, fading, fills, text and pictures. Points are screen pixels
 * with y up, so a larger y is nearer the top. Every paint shows the scene as it then stands, which
 * lets a test paint, change one thing and paint again. Most probes compare exact colours, so they
 * sit away from blended edges.
 */
#include "RenderFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace rendertest {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class CanvasDrawerTest : public RenderFixture {
protected:
    // Pixels in a screen rectangle that are not the background.
    int inked(Rect r) const
    {
        int n = 0;
        // The right and upper edges are left out, so a rectangle of width 880 counts 880 columns.
        // A partly covered pixel of a letter counts as ink too.
        for (int y = int(r.y); y < int(r.yMax()); ++y)
            for (int x = int(r.x); x < int(r.xMax()); ++x) n += at(float(x), float(y)) != background();
        return n;
    }
};

TEST_F(CanvasDrawerTest, ImageCoversItsRectangleAtEveryWindowSize)
{
    image("Red", {100, 200, 300, 400}, kRed);
    // The canvas keeps the reference width across the window, so canvas units scale with it.
    for (const int width : {1080, 540}) {
        setScreen(width, width * 16 / 9);
        paint();
        const float s = float(width) / 1080.f;
        const float x0 = 100 * s, y0 = 200 * s, x1 = 400 * s, y1 = 600 * s;
        SCOPED_TRACE(width);
        // At width 1080 the image covers x 100 to 399, at 540 it covers 50 to 199. The probes are
        // the last pixels inside and the first ones outside, so an edge off by one pixel fails.
        EXPECT_EQ(at(x0, y0), rgb(kRed));
        EXPECT_EQ(at(x1 - 1, y1 - 1), rgb(kRed));
        EXPECT_EQ(at((x0 + x1) / 2, (y0 + y1) / 2), rgb(kRed));
        EXPECT_EQ(at(x0 - 1, y0), background());
        EXPECT_EQ(at(x1, y1 - 1), background());
        EXPECT_EQ(at(x0, y0 - 1), background());
        EXPECT_EQ(at(x1 - 1, y1), background());
    }
}

TEST_F(CanvasDrawerTest, MaskClipsItsChildrenAndMayHideItsOwnGraphic)
{
    Image& frame = image("Frame", {100, 100, 200, 200}, kBlue);
    Mask& mask = frame.gameObject().addComponent<Mask>();
    // Measured from the frame's corner, so on screen it spans 150..450 while the frame spans
    // 100..300. That gives a point in both (200), one in the child only (400) and one in the frame
    // only (120).
    image("Content", {50, 50, 300, 300}, kRed, &frame.gameObject());  // spills over the frame

    paint();
    EXPECT_EQ(at(200, 200), rgb(kRed));       // inside both
    EXPECT_EQ(at(400, 400), background());    // the child outside the mask
    EXPECT_EQ(at(120, 120), rgb(kBlue));      // the frame where the child is not
    // Only the frame's own blue may vanish; the clipping has to stay, as the last two checks show.
    mask.setShowMaskGraphic(false);
    paint();
    EXPECT_EQ(at(120, 120), background());
    EXPECT_EQ(at(200, 200), rgb(kRed));
    EXPECT_EQ(at(400, 400), background());
}

TEST_F(CanvasDrawerTest, LaterSiblingsAndChildrenAreOnTop)
{
    // A spans 100..400 and B 200..500, so 250 lies in both. The child spans 150..200, clear of B,
    // so its probe tests it against its parent alone.
    Image& a = image("A", {100, 100, 300, 300}, kRed);
    image("B", {200, 200, 300, 300}, kGreen);
    image("Child", {50, 50, 50, 50}, kBlue, &a.gameObject());
    paint();
    EXPECT_EQ(at(250, 250), rgb(kGreen));
    EXPECT_EQ(at(170, 170), rgb(kBlue));  // a child over its parent
    // Moves A with its child behind B in the list, and therefore in front of it on screen.
    a.gameObject().setAsLastSibling();
    paint();
    EXPECT_EQ(at(250, 250), rgb(kRed));
}

TEST_F(CanvasDrawerTest, CanvasGroupAlphaFadesTheWholeSubtree)
{
    GameObject& panel = scene().createObject("Panel", root);
    // Covers the whole canvas from its corner, so the child's position is the same as on the
    // canvas itself.
    place(panel, {0, 0, 1080, 1920});
    CanvasGroup& group = panel.addComponent<CanvasGroup>();
    group.setAlpha(0.5f);
    image("White", {100, 100, 200, 200}, Color::white(), &panel).setAlpha(0.5f);
    paint();
    const Color bg = FramePainter::kBackground;
    // The two alphas multiply, so the pixel lies a quarter of the way from the background to
    // white.
    const Color quarter = Color::lerp(bg, Color::white(), 0.25f);  // 0.5 x 0.5
    const std::uint32_t got = at(200, 200);
    // Red sits in bits 16 to 23 and blue in the lowest eight; a difference of 2 in 255 allows for
    // rounding.
    EXPECT_NEAR(int((got >> 16) & 0xFF), int(quarter.r * 255), 2);
    EXPECT_NEAR(int(got & 0xFF), int(quarter.b * 255), 2);
    group.setAlpha(0.f);
    paint();
    EXPECT_EQ(at(200, 200), background());
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // Its meaning depends on the method: 0 is the left for a horizontal fill and the bottom for a
    // vertical or full radial one, where 2 is the top.
    int origin;
    float amount;
    Vector2 filled;  // screen points; the image spans 100..500 on both axes
    Vector2 empty;
};

// Takes the drawing helpers from one base and the table's rows from the other.
class ImageFillTest : public CanvasDrawerTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, DrawsOnlyTheFilledPart)
{
    const FillCase& c = GetParam();
    Image& img = image("Bar", {100, 100, 400, 400}, kGreen);
    img.setType(Image::Type::Filled);
    img.setFillMethod(c.method);
    img.setFillOrigin(c.origin);
    img.setFillAmount(c.amount);
    paint();
    EXPECT_EQ(at(c.filled.x, c.filled.y), rgb(kGreen));
    EXPECT_EQ(at(c.empty.x, c.empty.y), background());
}

// With the image on 100..500, a left half ends at x 300, so 150 is filled and 450 empty. A
// clockwise quarter from the top fills the upper right of the centre (300, 300): 400, 400 is green
// and 200, 400 is not. The case names become part of the test names, so they must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFillTest,
    ::testing::Values(FillCase{"leftHalf", Image::FillMethod::Horizontal, 0, 0.5f, {150, 300}, {450, 300}},
                      FillCase{"rightHalf", Image::FillMethod::Horizontal, 1, 0.5f, {450, 300}, {150, 300}},
                      FillCase{"bottomQuarter", Image::FillMethod::Vertical, 0, 0.25f, {300, 150}, {300, 300}},
                      FillCase{"fromTopClockwise", Image::FillMethod::Radial360, 2, 0.25f, {400, 400}, {200, 400}},
                      FillCase{"fromBottomClockwise", Image::FillMethod::Radial360, 0, 0.25f, {200, 200}, {400, 200}},
                      FillCase{"threeQuarters", Image::FillMethod::Radial360, 2, 0.75f, {200, 200}, {200, 400}},
                      FillCase{"halfFromBottomEdge", Image::FillMethod::Radial180, 0, 0.5f, {200, 200}, {400, 200}},
                      FillCase{"cornerSweep", Image::FillMethod::Radial90, 0, 0.5f, {150, 450}, {450, 150}}),
    [](const ::testing::TestParamInfo<FillCase>& p) { return std::string(p.param.name); });

TEST_F(CanvasDrawerTest, TextsDrawInEveryLanguage)
{
    const struct {
        const char* text;
        const char32_t probe;
    } cases[] = {{"Driving school", U'D'}, {"驾校考试", U'驾'}, {"駕校考試", U'駕'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Checked first because a box would also leave ink and could pass the count below.
        EXPECT_TRUE(glyphs().provides(c.probe));  // a real glyph, not the missing-character box
        GameObject& o = scene().createObject("Label", root);
        place(o, {100, 800, 880, 200});
        Text& t = o.addComponent<Text>();
        t.setText(c.text);
        t.setFontSize(80);
        t.setColor(Color::white());
        paint();
        EXPECT_GT(inked({100, 800, 880, 200}), 2000);
        // Nothing may spill below the label; the ten rows under its lower edge at 800 are left
        // unchecked.
        EXPECT_EQ(inked({0, 0, 1080, 790}), 0);
        // Each label uses the same place, so one left behind would add its ink to the next count.
        scene().destroyImmediate(o);
    }
}

TEST_F(CanvasDrawerTest, RichTextTagsColourTheirCharacters)
{
    GameObject& o = scene().createObject("Label", root);
    place(o, {0, 800, 1080, 200});
    Text& t = o.addComponent<Text>();
    // Three characters of each colour, centred, put the change of colour at the middle, x 540. The
    // two tags also cover the forms with and without alpha.
    t.setText("<color=#ff0000>红红红</color><color=#00ff00ff>绿绿绿</color>");
    t.setFontSize(100);
    t.setAlignment(TextAnchor::MiddleCenter);
    paint();
    int red = 0, green = 0;
    for (int y = 800; y < 1000; ++y)
        for (int x = 0; x < 1080; ++x) {
            const std::uint32_t p = at(float(x), float(y));
            // A pixel in the wrong half takes away 1000 instead of adding 1, so misplaced colour
            // drags the count down. Softened edge pixels match neither colour and count for
            // nothing.
            red += p == rgb(kRed) ? (x < 540 ? 1 : -1000) : 0;
            green += p == rgb(kGreen) ? (x >= 540 ? 1 : -1000) : 0;
        }
    EXPECT_GT(red, 500);  // red only left of the middle, green only right of it
    EXPECT_GT(green, 500);
}

TEST_F(CanvasDrawerTest, MissingPictureIsAFlatPlaceholderWithItsNameAndAShippedOneIsDrawn)
{
    // No picture of this name is in the store yet, so the sprite's own yellow is what gets
    // painted.
    auto sprite = std::make_shared<Sprite>(Sprite{"icon_coin", {64, 64}, {1, 1, 0, 1}});
    Image& img = image("Coin", {100, 100, 200, 100}, Color::white());
    img.setSprite(sprite);
    paint();
    const std::uint32_t yellow = rgb({1, 1, 0, 1});
    int flat = 0, ink = 0;
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 300; ++x) (at(float(x), float(y)) == yellow ? flat : ink)++;
    // The image has 200 x 100 = 20000 pixels; most must stay plain yellow, with the lettering in
    // the rest.
    EXPECT_GT(flat, 15000);
    EXPECT_GT(ink, 30);  // the name, written small

    // A 2x2 picture: red, green over blue, white (rows from the top).
    pictures.add({"icon_coin", 2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}});
    // The sprite is unchanged: the painter must find the picture by name now, although the last
    // paint did not.
    paint();
    // Each picture pixel is stretched over 100 x 50. The probes stay near the outer corners, away
    // from where the four colours meet.
    EXPECT_EQ(at(120, 180), rgb(kRed));
    EXPECT_EQ(at(280, 180), rgb(kGreen));
    EXPECT_EQ(at(120, 120), rgb(kBlue));
    EXPECT_EQ(at(280, 120), 0xFFFFFFFFu);
}

TEST_F(CanvasDrawerTest, RawImageShowsItsWindowOfTheTexture)
{
    GameObject& o = scene().createObject("Backdrop", root);
    place(o, {100, 100, 200, 200});
    RawImage& raw = o.addComponent<RawImage>();
    raw.setTexture(std::make_shared<Sprite>(Sprite{"sky", {2, 2}, {}}));
    pictures.add({"sky", 2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}});
    // Starts halfway across and takes the full height, so green over white fills the whole square
    // and red and blue never show.
    raw.setUvRect({0.5f, 0.f, 0.5f, 1.f});  // the right column only
    paint();
    EXPECT_EQ(at(120, 250), rgb(kGreen));
    EXPECT_EQ(at(280, 120), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace rendertest
