/*
 * Feeds synthetic SDL events through a WindowInput into the engine's input, and runs a headless
 * GameWindow, to check both without a display. WindowInput turns window points into the engine's
 * screen space, so setSizes comes before any event. The input tests handle events, run frames so
 * the engine takes them in, and then look at clicks, touches or keys.
 */
#include "RenderFixture.h"

#include "engine/render/GameWindow.h"
#include "engine/input/Input.h"
#include "engine/render/WindowInput.h"
#include "engine/ui/Button.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rendertest {
namespace {

class WindowTest : public RenderFixture {
protected:
    // SDL_Event is a union, so the coordinates go into the member that belongs to the type: motion
    // for a move, button for a press or release.
    static SDL_Event mouse(Uint32 type, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
};

TEST_F(WindowTest, ClickAtAWidgetsPixelReachesThatWidget)
{
    // A window of 540x960 points on a display of twice the density: 1080x1920 pixels.
    Image& img = image("Ok", {100, 200, 300, 100}, {0, 1, 0, 1});
    int clicks = 0;
    img.gameObject().addComponent<Button>().onClick().addListener([&] { ++clicks; });
    WindowInput input;
    // Two pixels per point: (199, 811) doubles to (398, 1622), and with y turned up that is 1920 -
    // 1622 = 298, just inside the top right corner of the 300x100 image at (100, 200). (49, 850)
    // doubles to x = 98, left of the edge at 100.
    input.setSizes({540, 960}, {1080, 1920});
    paint();

    const struct {
        int x, y;  // window points, y down
        bool onButton;
    } cases[] = {{60, 850, true}, {199, 811, true}, {100, 700, false}, {49, 850, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const Vector2 screen = input.toScreen(c.x, c.y);
        EXPECT_EQ(at(screen.x, screen.y) == rgb({0, 1, 0, 1}), c.onButton);  // what the player sees there
        const int before = clicks;
        input.handle(mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y), engine->input());
        frames(1);
        input.handle(mouse(SDL_MOUSEBUTTONUP, c.x, c.y), engine->input());
        frames(1);
        EXPECT_EQ(clicks - before, c.onButton ? 1 : 0);
    }
}

TEST_F(WindowTest, MouseDragAndKeysArriveAsTouchAndHeldKeys)
{
    WindowInput input;
    input.setSizes({540, 960}, {540, 960});
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 950), engine->input());
    frames(1);
    input.handle(mouse(SDL_MOUSEMOTION, 200, 900), engine->input());
    frames(1);
    ASSERT_EQ(engine->input().touchCount(), 1);
    EXPECT_EQ(engine->input().touch(0).fingerId, 0);
    // The position is the middle of the point, hence 200 + 0.5, and y is turned to count from the
    // bottom: 960 - 900.5 = 59.5.
    EXPECT_FLOAT_EQ(engine->input().touch(0).position.x, 200.5f);
    EXPECT_FLOAT_EQ(engine->input().touch(0).position.y, 960.f - 900.5f);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    EXPECT_TRUE(input.handle(key, engine->input()));
    SDL_Event scroll{};
    scroll.type = SDL_MOUSEWHEEL;
    scroll.wheel.preciseY = 2.f;
    input.handle(scroll, engine->input());
    frames(1);
    EXPECT_TRUE(engine->input().key(Key::W));
    EXPECT_FLOAT_EQ(engine->input().mouseScrollDelta(), 2.f);
    EXPECT_EQ(WindowInput::keyOf(SDLK_F1), std::nullopt);
}

// Records what the engine tells behaviours when the window goes.
class Lifecycle : public Behaviour {
public:
    std::vector<std::string> heard;
    void onApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { heard.push_back("quit"); }
};

TEST_F(WindowTest, HeadlessWindowWritesScreenshotsAndClosingPausesThenQuits)
{
    image("Red", {0, 0, 1080, 960}, {1, 0, 0, 1});  // the lower half of the canvas
    Lifecycle& life = scene().createObject("Life").addComponent<Lifecycle>();
    const std::filesystem::path dir = std::filesystem::path(DS_BINARY_DIR) / "render_test_shots";
    std::filesystem::create_directories(dir);
    // A file left by an earlier run would pass the checks below even if no shot were written.
    std::filesystem::remove(dir / "early.png");
    std::filesystem::remove(dir / "late.png");

    WindowSettings settings;
    settings.headless = true;
    settings.width = 270;
    settings.height = 480;
    settings.screenshots = {{0.5, dir / "late.png"}, {0.0, dir / "early.png"}};
    GameWindow window(*engine, settings);
    std::string error;
    ASSERT_TRUE(window.open(error)) << error;
    EXPECT_EQ(Canvas::screenSize(), (Vector2{270, 480}));

    while (!window.pendingScreenshots().empty() && engine->time().time() < 2.0) ASSERT_TRUE(window.frame());
    // The late shot falls due at 0.5 s and ends the loop; the 2 s bound stops a shot that never
    // comes from hanging the test.
    EXPECT_TRUE(window.errors().empty());
    EXPECT_NEAR(engine->time().time(), 0.5, 0.04);
    for (const char* name : {"early.png", "late.png"}) {
        std::ifstream in(dir / name, std::ios::binary);
        const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // 33 bytes are the 8 of the PNG signature and the 25 of the IHDR chunk. Offsets 18 and 19
        // hold the low half of the big-endian width: 1 * 256 + 14 = 270.
        ASSERT_GT(png.size(), 33u) << name;
        EXPECT_EQ(png.substr(1, 3), "PNG");
        EXPECT_EQ(std::uint8_t(png[18]) * 256 + std::uint8_t(png[19]), 270);  // IHDR width
    }
    EXPECT_EQ(window.surface().pixel(10, 470), rgb({1, 0, 0, 1}));  // the canvas fills the window

    // The second call must add nothing: one pause and one quit are heard in all.
    window.close();
    window.close();
    EXPECT_EQ(life.heard, (std::vector<std::string>{"pause", "quit"}));
}

}  // namespace
}  // namespace rendertest
