/*
 * Runs an engine in an SDL window by painting into a software surface and copying that to a
 * streaming texture. open() creates the window, renderer, font and painter that frame() works
 * with. Within a frame the order is events, tick, paint, screenshots, present, so a screenshot
 * shows the tick just run. resized() keeps the surface, the texture and the engine's screen at one
 * pixel size. close() ends the engine's run, while the destructor only releases resources.
 */
#include "engine/render/GameWindow.h"

#include "engine/core/Engine.h"
#include "engine/render/PngWriter.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;

}  // namespace

GameWindow::GameWindow(Engine& engine, WindowSettings settings)
    : m_engine(engine), m_settings(std::move(settings)), m_pictures(m_settings.contentRoot)
{
    // Sorted once, so takeDueScreenshots() need only look at the front. The stable sort keeps the
    // given order for equal times.
    m_pending = m_settings.screenshots;
    std::stable_sort(m_pending.begin(), m_pending.end(),
                     [](const Screenshot& a, const Screenshot& b) { return a.gameTime < b.gameTime; });
}

GameWindow::~GameWindow()
{
    // Released in reverse order of creation: the texture belongs to the renderer, which draws to
    // the window. The painter goes before the glyph source it was built on, and video shuts down
    // last. The null tests cover an open() that failed half-way.
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    m_painter.reset();
    m_glyphs.reset();
    if (m_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::open(std::string& error)
{
    // The dummy driver keeps windows in memory with no display and loads no GL driver.
    if (m_settings.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    // Set at once, so the destructor shuts video down even if a later step fails.
    m_sdlStarted = true;
    m_glyphs = std::make_unique<TtfGlyphSource>(TtfGlyphSource::findFont());
    if (!m_glyphs->ok()) {
        error = m_glyphs->error();
        return false;
    }
    int w = m_settings.width, h = m_settings.height;
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 540, 960};
        if (!m_settings.headless && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            // Nine tenths of the usable height, at most 1920, then 9:16. A usable height of 1000
            // gives 900 by 506.
            h = std::min(1920, usable.h * 9 / 10);
            w = h * 9 / 16;
        } else {
            w = 540;
            h = 960;
        }
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (m_settings.headless ? SDL_WINDOW_HIDDEN : 0);
    m_window = SDL_CreateWindow(m_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!m_window) {
        error = std::string("SDL window: ") + SDL_GetError();
        return false;
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, m_settings.headless ? SDL_RENDERER_SOFTWARE : 0);
    // When the first choice of renderer cannot be had, the software one is tried before giving up.
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        error = std::string("SDL renderer: ") + SDL_GetError();
        return false;
    }
    m_painter = std::make_unique<FramePainter>(m_surface, *m_glyphs, m_pictures);
    // Needs the renderer and window; it creates the texture and tells the engine its screen size
    // before the first tick.
    resized();
    m_nextFrame = SDL_GetPerformanceCounter();
    return true;
}

void GameWindow::resized()
{
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(m_renderer, &pw, &ph);
    SDL_GetWindowSize(m_window, &ww, &wh);
    // A minimised window has no size; the screen keeps the last one, so nothing is laid out anew.
    if (pw <= 0 || ph <= 0 || ww <= 0 || wh <= 0) return;
    // On a high-density display a 540x960 window can have 1080x1920 pixels, so input needs both
    // sizes. They are set before the early return, because the window size can change while the
    // pixel size stays the same.
    m_input.setSizes({float(ww), float(wh)}, {float(pw), float(ph)});
    if (m_texture && pw == m_surface.width() && ph == m_surface.height()) return;
    if (m_texture) SDL_DestroyTexture(m_texture);
    m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
    m_surface.resize(pw, ph);
    // The window's pixels are the engine's screen: the canvas scales to it, cameras see it.
    m_engine.events().setScreenSize({float(pw), float(ph)});
}

bool GameWindow::frame()
{
    if (m_closeRequested || !m_window) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            m_closeRequested = true;
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            resized();
        } else {
            m_input.handle(e, m_engine.input());
        }
    }
    // The event queue is drained first, then a close request ends the frame without another tick.
    if (m_closeRequested) return false;
    m_engine.tick();
    paint();
    takeDueScreenshots();
    present();
    if (!m_settings.headless) {
        // 30 frames a second of real time; a slow frame is not made up for.
        const Uint64 freq = SDL_GetPerformanceFrequency();
        // The deadline moves on from the previous deadline, not from now, so small oversleeps do
        // not add up. At 1,000,000 counts a second a step is 33,333 counts, and a deadline 20,000
        // counts away sleeps 20 ms.
        m_nextFrame += Uint64(double(freq) * kFrameSeconds);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (m_nextFrame > now)
            SDL_Delay(Uint32((m_nextFrame - now) * 1000 / freq));
        else
            m_nextFrame = now;
    }
    return true;
}

void GameWindow::paint()
{
    if (m_painter) m_painter->paint(m_engine.scene());
}

void GameWindow::takeDueScreenshots()
{
    const double now = m_engine.time().time();
    // The margin absorbs rounding in summed frame times: at 0.9999995 a picture due at 1.0 is
    // taken. Several due at once are all written from the same surface.
    while (!m_pending.empty() && m_pending.front().gameTime <= now + 1e-6) {
        std::string error;
        if (!PngWriter::write(m_pending.front().file, m_surface.width(), m_surface.height(), m_surface.pixels(), error))
            m_errors.push_back("screenshot: " + error);
        // Removed after a failed write too, so the error is noted once and not repeated every
        // frame.
        m_pending.erase(m_pending.begin());
    }
}

void GameWindow::present()
{
    if (!m_texture) return;
    // The row length is in bytes: four for each ARGB pixel.
    SDL_UpdateTexture(m_texture, nullptr, m_surface.pixels().data(), m_surface.width() * 4);
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

void GameWindow::close()
{
    if (m_closed) return;
    // Set before the engine is called, so a close() made from the pause or quit handling returns
    // at once.
    m_closed = true;
    // As a phone does when the player leaves: the game hears the pause (and saves), then the quit.
    m_engine.pause(true);
    m_engine.quit();
    if (m_window) SDL_HideWindow(m_window);
}

}  // namespace engine
