/*
 * Looks up fixed cell offsets for an occupy code; "6" gives five, which with the tool's own cell
 * make six.
 */
#include "minigames/bulldozer/Footprint.h"

namespace TuiTu {

std::vector<engine::Vector2> Footprint::ExtraCells(std::string_view occupy)
{
    if (occupy == "2-h") return {{-1, 0}};
    if (occupy == "2") return {{0, -1}};
    if (occupy == "6") return {{1, 0}, {0, -1}, {1, -1}, {0, -2}, {1, -2}};
    if (occupy == "8") return {{1, 0}, {0, -1}, {1, -1}, {0, -2}, {1, -2}, {0, -3}, {1, -3}};
    return {};
}

}  // namespace TuiTu
