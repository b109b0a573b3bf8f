/*
 * Runs the game from the command line, headless or in a window, and turns the outcome into an exit
 * code. main reads the options, answers --help and --version without starting the game, and passes
 * the rest to run, which registers the types and builds the launcher. With --window, runWindow
 * then handles both start-up and play; otherwise run waits for start-up and steps the game through
 * a script, a timed stretch or both. Code 1 means that the run failed and 2 that the command line
 * could not be used. A script command that fails shows in its reply and leaves the exit code
 * alone.
 */
#include "app/GameTypes.h"
#include "app/GameVersion.h"
#include "app/RunOptions.h"
#include "app/ScriptDriver.h"
#include "app/StatusReport.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/StateDigest.h"
#ifdef DS_HAVE_WINDOW
#include "engine/render/GameWindow.h"
#endif

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

#ifdef DS_HAVE_WINDOW
// The same game in a window: start-up is drawn too, since the loading screen is what the
// player sees first. Closing the window (or the end of --seconds) pauses and saves.
int runWindow(const app::RunOptions& options, GF::GameLauncher& game)
{
    engine::WindowSettings ws;
    ws.title = "Driving School";
    ws.headless = options.headlessRender;
    ws.contentRoot = options.content;
    for (const auto& shot : options.screenshots) ws.screenshots.push_back({shot.gameTime, shot.file});
    engine::GameWindow window(game.Engine(), ws);
    std::string error;
    if (!window.open(error)) {
        std::fprintf(stderr, "drivingschool: no window: %s\n", error.c_str());
        return 1;
    }
    // Allows start-up 30 seconds, counted in frame steps and not by a wall clock. It ends sooner
    // when the main procedure is reached, start-up fails or the window stops giving frames.
    for (float t = 0.f; t < 30.f && !game.InGameMain() && !game.StartupFailed(); t += game.Engine().frameStep())
        if (!window.frame()) break;
    for (const std::string& e : game.StartupErrors()) std::fprintf(stderr, "start-up: %s\n", e.c_str());
    int status = 0;
    // A window closed during start-up is no failure: neither branch runs, status stays 0 and the
    // window is closed in the normal way.
    if (!game.InGameMain() && !window.closeRequested()) {
        std::fprintf(stderr, "drivingschool: the game did not start\n");
        status = 1;
    } else if (game.InGameMain()) {
        std::printf("drivingschool %s: started on %s, saves in %s\n", app::GameVersion(), options.content.c_str(),
                    options.save.c_str());
        // Without --seconds the loop sets itself no end; a closed window or a quit request has to
        // stop it.
        for (float played = 0.f; !options.secondsGiven || played < options.seconds; played += game.Engine().frameStep())
            if (!window.frame() || game.Engine().quitRequested()) break;
    }
    // A game that never started has nothing to save.
    if (status == 0) window.close();
    std::printf("played %.1f s of game time\n", game.Engine().time().time());
    if (options.digest) std::printf("digest %s\n", StateDigest::Text(StateDigest::Compute()).c_str());
    // Window errors, like the unwritten screenshots below, turn a run that played to its end into
    // exit code 1, so a caller waiting for pictures can rely on the code.
    for (const std::string& e : window.errors()) {
        std::fprintf(stderr, "drivingschool: %s\n", e.c_str());
        status = 1;
    }
    for (const engine::Screenshot& shot : window.pendingScreenshots()) {
        std::fprintf(stderr, "drivingschool: no screenshot %s: the run ended before %.2f s of game time\n",
                     shot.file.c_str(), shot.gameTime);
        status = 1;
    }
    return status;
}
#endif

// Start-up as the player's device does it, then a stretch of play; non-zero when the game
// cannot get into its main procedure.
int run(const app::RunOptions& options)
{
    engine::EngineSettings settings;
    settings.platform.contentRoot = options.content;
    settings.platform.dataFolder = options.save;
    settings.platform.prefsFile = "prefs.db";
    settings.platform.analyticsFile = "analytics.jsonl";
    settings.platform.language = options.language;
    settings.platform.seed = options.seed;

    // Comes before the launcher is built, so that the launcher finds the game's types already
    // announced.
    app::RegisterGameTypes();
    GF::GameLauncher game(settings);
#ifdef DS_HAVE_WINDOW
    if (options.window) return runWindow(options, game);
#endif
    const bool started = game.RunUntilGameMain(30.f);
    // Printed even when the game did start. Errors alone do not end the run; only started decides
    // that.
    const std::vector<std::string> errors = game.StartupErrors();
    for (const std::string& e : errors) std::fprintf(stderr, "start-up: %s\n", e.c_str());
    if (!started) {
        std::fprintf(stderr, "drivingschool: the game did not start\n");
        return 1;
    }
    std::printf("drivingschool %s: started on %s, saves in %s\n", app::GameVersion(), options.content.c_str(),
                options.save.c_str());
    // Stays empty without --status. The frame callback below captures it by reference, so it must
    // be declared first and live as long as the callback.
    std::optional<app::StatusReport> status;
    if (options.status) status.emplace(game.Engine(), stdout);
    const auto frame = [&] {
        game.Tick();
        if (status) status->Frame();
    };
    if (options.script) {
        std::ifstream file;
        const bool fromInput = *options.script == "-";
        if (!fromInput) {
            file.open(*options.script);
            if (!file) {
                std::fprintf(stderr, "drivingschool: cannot read the script %s\n", options.script->c_str());
                return 1;
            }
        }
        std::istream& lines = fromInput ? std::cin : file;
        app::ScriptDriver driver(game.Engine(), frame);
        for (std::string line; std::getline(lines, line);) {
            // Blank lines and comments get no reply, so replies match commands and not lines. The
            // blank test comes first because front() needs a line that is not empty. A '#' counts
            // only as the first character; an indented one goes to the driver and comes back as a
            // JSON error.
            if (line.find_first_not_of(" \t\r") == std::string::npos || line.front() == '#') continue;
            std::printf("%s\n", driver.Answer(line).c_str());
            // Flushed after each reply, so a program driving the game through pipes can wait for
            // one answer before it sends the next command.
            std::fflush(stdout);
            if (game.Engine().quitRequested()) break;
        }
    }
    if (!options.script || options.secondsGiven) {
        // Adding a half before the cast rounds to the nearest frame: a quotient of 499.99 gives
        // 500 frames and not 499. The loop counts frames, so a time scale set by a script changes
        // how much game time passes but not the number of frames.
        const long frames = static_cast<long>(options.seconds / game.Engine().frameStep() + 0.5f);
        for (long i = 0; i < frames && !game.Engine().quitRequested(); ++i) frame();
    }
    std::printf("played %.1f s of game time\n", game.Engine().time().time());
    if (options.digest) std::printf("digest %s\n", StateDigest::Text(StateDigest::Compute()).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string error;
    const std::optional<app::RunOptions> options =
        app::RunOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "drivingschool: %s\n%s", error.c_str(), app::RunOptions::Usage().c_str());
        return 2;
    }
    // Looked at only after a successful parse, so a line with a mistake in it gets the error even
    // if it also asks for help. Help wins over the version when both are given.
    if (options->showHelp) {
        std::printf("%s", app::RunOptions::Usage().c_str());
        return 0;
    }
    if (options->showVersion) {
        std::printf("drivingschool %s\n", app::GameVersion());
        return 0;
    }
#ifndef DS_HAVE_WINDOW
    if (options->window) {
        std::fprintf(stderr, "drivingschool: --window: this build has no window front-end (SDL2 was not found)\n");
        return 2;
    }
#endif
    // Set before run so that the level already holds during start-up.
    engine::Log::setMinimumLevel(options->verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    // Turns an exception from start-up or play into a message and exit code 1, where it would
    // otherwise terminate the process. Errors of script commands do not come this far, since
    // ScriptDriver::Answer catches them.
    try {
        return run(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drivingschool: %s\n", e.what());
        return 1;
    }
}
