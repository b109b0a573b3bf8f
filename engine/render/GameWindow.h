#pragma once

#include "engine/render/FramePainter.h"
#include "engine/render/PictureStore.h"
#include "engine/render/SoftwareSurface.h"
#include "engine/render/TtfGlyphSource.h"
#include "engine/render/WindowInput.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Engine;

// A picture of the window to write once game time reaches `gameTime`.
struct Screenshot {
    double gameTime = 0.0;
    std::filesystem::path file;
};

struct WindowSettings {
    std::string title;
    // SDL's dummy video driver: no display needed, nothing paced to real time.
    bool headless = false;
    // Window size in points; 0: portrait 9:16 filling most of the display (540x960 headless).
    int width = 0;
    int height = 0;
    std::filesystem::path contentRoot;  // where shipped pictures are looked for
    std::vector<Screenshot> screenshots;
};

// The desktop front-end of an engine: a resizable window whose pixels are the engine's screen,
// drawn in software every frame (world, then interface), fed with mouse and keys, paced to 30
// frames per second of real time. Closing it pauses the engine (the game saves as when it
// goes to the background) and then quits it.
class GameWindow {
public:
    GameWindow(Engine& engine, WindowSettings settings);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False with the reason when SDL, the window or the font cannot be had.
    bool open(std::string& error);
    // One frame: window events to input, one engine tick, the picture, due screenshots, then
    // the wait for the next 1/30 s. False once the window was asked to close.
    bool frame();
    // Pauses and quits the engine, once, and closes the window.
    void close();

    bool closeRequested() const { return m_closeRequested; }
    // Screenshots not yet written, in time order.
    const std::vector<Screenshot>& pendingScreenshots() const { return m_pending; }
    // Screenshots that could not be written.
    const std::vector<std::string>& errors() const { return m_errors; }

    SoftwareSurface& surface() { return m_surface; }
    WindowInput& input() { return m_input; }
    // Draws the current state now (frame() does it after each tick).
    void paint();

private:
    void resized();
    void takeDueScreenshots();
    void present();

    Engine& m_engine;
    WindowSettings m_settings;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    SoftwareSurface m_surface{1, 1};
    std::unique_ptr<TtfGlyphSource> m_glyphs;
    PictureStore m_pictures;
    std::unique_ptr<FramePainter> m_painter;
    WindowInput m_input;
    std::vector<Screenshot> m_pending;
    std::vector<std::string> m_errors;
    bool m_sdlStarted = false;
    bool m_closeRequested = false;
    bool m_closed = false;
    unsigned long long m_nextFrame = 0;
};

}  // namespace engine
