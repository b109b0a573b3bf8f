#pragma once

// A session of the real game on the real content, as the integration runs drive it: launched
// on a save folder, run until the map is in, played at double speed.
#include "app/GameTypes.h"
#include "engine/core/Engine.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"
#include "engine/platform/Prefs.h"
#include "framework/procedures/GameLauncher.h"
#include "framework/ui/UIManager.h"
#include "simulation/facility/Map.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

namespace testsupport {

// The statics a run leaves behind, so the next launcher in the same process starts afresh.
inline void ResetGameStatics()
{
    AssetManager::ResetForTests();
    GF::MVC::Facade::ResetForTests();
    GF::MVC::ComponentEx::g_MediatorCount = 0;
    MyClient::ResetStaticsForTests();
}

// The content a run plays: $DS_CONTENT_DIR when set, else the source tree's.
inline std::filesystem::path ContentRoot()
{
    if (const char* root = std::getenv("DS_CONTENT_DIR")) return root;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

// An empty save folder in the temp folder, named after `name` and this process, with `ints`
// stored; removed with its contents when it goes.
class ScratchSave {
public:
    explicit ScratchSave(const std::string& name, std::initializer_list<std::pair<const char*, int>> ints = {})
        : m_dir(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        auto prefs = engine::Prefs::open(m_dir / "prefs.db");
        engine::Prefs::Batch batch(*prefs);
        for (const auto& [key, value] : ints) prefs->setInt(key, value);
    }
    ~ScratchSave()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    ScratchSave(const ScratchSave&) = delete;
    ScratchSave& operator=(const ScratchSave&) = delete;

    const std::filesystem::path& path() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

// The star and map tutorials as seen, for runs that are not about them: each would otherwise
// cover the panels a script taps at the first star, the fifth or the ninth.
inline constexpr std::pair<const char*, int> kStarGuidesSeen[] = {
    {"StarGuide1", 1}, {"StarGuide2", 1}, {"Map2Guide", 1}, {"StarGuide9", 2}};

inline void StoreStarGuidesSeen(engine::Prefs& prefs)
{
    for (const auto& [key, value] : kStarGuidesSeen) prefs.setInt(key, value);
}

inline std::unique_ptr<GF::GameLauncher> LaunchGame(const std::filesystem::path& content,
                                                    const std::filesystem::path& save, std::uint64_t seed,
                                                    float frameStep = 1.f / 30.f)
{
    ResetGameStatics();
    engine::EngineSettings settings;
    settings.frameStep = frameStep;
    settings.platform.contentRoot = content;
    settings.platform.dataFolder = save;
    settings.platform.prefsFile = "prefs.db";
    settings.platform.analyticsFile = "analytics.jsonl";
    settings.platform.seed = seed;
    app::RegisterGameTypes();
    return std::make_unique<GF::GameLauncher>(settings);
}

// Runs the launch chain to the main procedure, then frames until the map is in and at least
// `leastFrames` have passed (the map is built at the end of a frame after the chain; the saved
// students follow it). False when the chain or the map did not come.
inline bool RunUntilMapIn(GF::GameLauncher& game, int leastFrames = 0)
{
    if (!game.RunUntilGameMain(60.f)) return false;
    for (int frame = 0; frame < std::max(leastFrames, 300) && (frame < leastFrames || !GF::Map::Instance.get());
         ++frame)
        game.Tick();
    return GF::Map::Instance.get() != nullptr;
}

// Frames until the main screen is open, the loading screen gone and at least `leastFrames`
// have passed (at most `maxFrames`, or `leastFrames` when more), then 120 more: the popups a
// session opens at its start come in that time. False when the main screen did not come.
inline bool RunUntilMainScreen(GF::GameLauncher& game, int leastFrames = 0, int maxFrames = 3000)
{
    const auto up = [] {
        const UIManager* ui = UIManager::Instance.get();
        return ui && ui->GetUI(EUITYPE::UIMain) && !ui->GetUI(EUITYPE::UILoading);
    };
    int frame = 0;
    for (; frame < std::max(leastFrames, maxFrames) && !game.StartupFailed() && (frame < leastFrames || !up()); ++frame)
        game.Tick();
    if (!up()) return false;
    for (int settle = 0; settle < 120; ++settle) game.Tick();
    return true;
}

// Plays `seconds` of game time at time scale 2, calling `eachFrame` after every frame.
inline void PlayAtDoubleSpeed(GF::GameLauncher& game, float seconds, const std::function<void()>& eachFrame = {})
{
    engine::Engine& eng = game.Engine();
    eng.time().setTimeScale(2.f);
    const float end = eng.time().time() + seconds;
    while (eng.time().time() < end) {
        game.Tick();
        if (eachFrame) eachFrame();
    }
}

}  // namespace testsupport
