#pragma once

#include "data/validation/ContentProblems.h"
#include "data/validation/LoadedContent.h"
#include "data/validation/SchoolMaps.h"

#include <string>

namespace engine {
class AssetBundleManager;
}

namespace GF {

class MapTree;

// What the facility model, the controllers and the student agents find in the map trees and
// the character models: every building and equipment of the tables in its map's tree under the
// table's name and in the table's order, a level model per level, every way-point list with
// room for the queues, every way-point on walkable ground that joins the map's entrance, and
// every clip the students are made to play on every student model.
class MapTreeCheck {
public:
    MapTreeCheck(const LoadedContent& content, const SchoolMaps& maps, ContentProblems& problems);

    // False when no map tree is there at all (content without maps): nothing is checked.
    bool CheckAll();

private:
    void CheckMap(int mapIndex, const MapTree& tree);
    void CheckBuildings(int mapIndex, const MapTree& tree);
    void CheckWayPoints(int mapIndex, const MapTree& tree);
    void CheckWalkable(const MapTree& tree);
    void CheckStudentModels(engine::AssetBundleManager& manager);
    void Problem(const std::string& file, std::string location, std::string message);

    const LoadedContent& m_content;
    const SchoolMaps& m_maps;
    ContentProblems& m_problems;
};

}  // namespace GF
