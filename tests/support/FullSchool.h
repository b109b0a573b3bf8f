#pragma once

// A finished school on the real content: a save past the tutorial on one map with every
// building built, every equipment at its top level and every post staffed, as a player who
// has bought everything has it. Used by the integration runs and the school benchmark.
#include "app/GameTypes.h"
#include "data/DREquipment.h"
#include "data/DRStaff.h"
#include "data/JsonRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/SchoolTables.h"
#include "simulation/facility/StaffData.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace testsupport {

// The statics a run leaves behind, so the next launcher in the same process starts afresh.
inline void ResetGameStatics()
{
    AssetManager::ResetForTests();
    GF::MVC::Facade::ResetForTests();
    GF::MVC::ComponentEx::g_MediatorCount = 0;
    MyClient::ResetStaticsForTests();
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

// Writes the finished school of map sceneId (0, 1, 2) into the empty folder `save`: the keys
// come from the facilities themselves, read on a first run of that map. Empty on success,
// else what went wrong.
inline std::string WriteFullSchool(const std::filesystem::path& content, const std::filesystem::path& save,
                                   int sceneId)
{
    std::filesystem::create_directories(save);
    {
        auto prefs = engine::Prefs::open(save / "prefs.db");
        prefs->setInt("GUIDE", 1);
        prefs->setInt("SceneId", sceneId);
    }
    std::string error;
    {
        auto game = LaunchGame(content, save, 1);
        if (!game->RunUntilGameMain(60.f)) return "the game did not start";
        for (int frame = 0; frame < 300 && !GF::Map::Instance.get(); ++frame) game->Tick();
        if (!GF::Map::Instance.get()) return "map " + std::to_string(sceneId + 1) + " did not come in";
        engine::Prefs& prefs = engine::Platform::current().prefs();
        engine::Scene& scene = game->Engine().scene();
        for (GF::Building* b : scene.findObjectsOfType<GF::Building>(true))
            if (b->Data) prefs.setInt(b->GUID, 1);
        for (GF::Equipment* e : scene.findObjectsOfType<GF::Equipment>(true))
            if (e->Data) prefs.setInt(e->GUID, e->LevelCount());
        // Every post staffed: a candidate of the post's staff row stored as the hire.
        const auto* staffRows = GF::SchoolTables::Table<GF::DRStaff>();
        for (GF::Equipment* e : scene.findObjectsOfType<GF::Equipment>(true)) {
            if (!e->Data || !e->NeedsStaff() || !e->m_Building || !staffRows) continue;
            for (const GF::DRStaff* row : staffRows->GetAllDataRows()) {
                if (row->Type() != e->Data->StaffId()) continue;
                const GF::StaffData hire(e->m_Building->GUID, e->GUID, row->Id());
                prefs.setString(e->GUID + "CurStaff", GF::JsonRecord::Write(hire));
                break;
            }
        }
    }
    ResetGameStatics();
    return error;
}

}  // namespace testsupport
