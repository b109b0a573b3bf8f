#pragma once

// A finished school on the real content: a save past the tutorial on one map with every
// building built, every equipment at its top level and every post staffed, as a player who
// has bought everything has it. Used by the integration runs and the school benchmark.
#include "data/DREquipment.h"
#include "data/DRStaff.h"
#include "data/JsonRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/SchoolTables.h"
#include "simulation/facility/StaffData.h"
#include "support/GameRun.h"

#include <filesystem>
#include <string>

namespace testsupport {

// Writes the finished school of map sceneId (0, 1, 2) into the empty folder `save`: the keys
// come from the facilities themselves, read on a first run of that map that lasts at least
// `leastFrames` frames (what the run saves on its way out is part of the save). Empty on
// success, else what went wrong.
inline std::string WriteFullSchool(const std::filesystem::path& content, const std::filesystem::path& save,
                                   int sceneId, int leastFrames = 0)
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
        if (!RunUntilMapIn(*game, leastFrames)) return "map " + std::to_string(sceneId + 1) + " did not come in";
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
