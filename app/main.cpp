#include "app/GameTypes.h"
#include "app/GameVersion.h"
#include "app/RunOptions.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "framework/procedures/GameLauncher.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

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

    app::RegisterGameTypes();
    GF::GameLauncher game(settings);
    const bool started = game.RunUntilGameMain(30.f);
    const std::vector<std::string> errors = game.StartupErrors();
    for (const std::string& e : errors) std::fprintf(stderr, "start-up: %s\n", e.c_str());
    if (!started) {
        std::fprintf(stderr, "drivingschool: the game did not start\n");
        return 1;
    }
    std::printf("drivingschool %s: started on %s, saves in %s\n", app::GameVersion(), options.content.c_str(),
                options.save.c_str());
    game.Engine().run(options.seconds);
    std::printf("played %.1f s of game time\n", game.Engine().time().time());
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
    if (options->showHelp) {
        std::printf("%s", app::RunOptions::Usage().c_str());
        return 0;
    }
    if (options->showVersion) {
        std::printf("drivingschool %s\n", app::GameVersion());
        return 0;
    }
    engine::Log::setMinimumLevel(options->verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    try {
        return run(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drivingschool: %s\n", e.what());
        return 1;
    }
}
