/*
 * Turns level text into a MapData in two steps: the JSON gives the ids and cells, then the
 * catalogue gives each placement its extra cells.
 */
#include "minigames/bulldozer/MapData.h"

#include "data/JsonRecord.h"
#include "minigames/bulldozer/ConfigData.h"
#include "minigames/bulldozer/Footprint.h"

namespace TuiTu {

std::optional<MapData> MapData::Parse(std::string_view text, const ConfigData& catalogue, std::string* error)
{
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        if (error) *error = "the level file is empty";
        return std::nullopt;
    }
    std::optional<MapData> level = GF::JsonRecord::Parse<MapData>(text, error);
    if (!level) return std::nullopt;
    for (MapDataOne& one : level->arrToolData) {
        const ToolEntry* tool = catalogue.Find(one.id);
        // An unknown id is no error here: the placement stays and takes up only its own cell.
        one.arrExtraP = tool ? Footprint::ExtraCells(tool->occupy) : std::vector<engine::Vector2>{};
    }
    return level;
}

}  // namespace TuiTu
