/*
 * Sorts a level's placements into faces and works out how many plates each of those faces needs
 * painted. On a face of 5 by 4, one tool with two extra cells leaves 20 - 3 = 17.
 */
#include "minigames/bulldozer/MianData.h"

#include "minigames/bulldozer/MapData.h"

namespace TuiTu {

int MianData::FaceOf(int x, int y, int setX, int setY)
{
    if (y >= setY) return x < setX ? 0 : 1;
    return x < setX ? 2 : 3;
}

std::map<int, MianData> MianData::ForLevel(const MapData& level, int startMarkerId)
{
    std::map<int, MianData> faces;
    for (const MapDataOne& one : level.arrToolData) {
        const int face = FaceOf(one.x, one.y, level.setX, level.setY);
        auto [it, fresh] = faces.try_emplace(face);
        if (fresh) {
            // Faces 1 and 3 are the sides, so they are setZ wide; the height is setY on all four.
            const int width = face == 0 || face == 2 ? level.setX : level.setZ;
            it->second.needPaintCount = width * level.setY;
        }
        if (one.id == startMarkerId)
            it->second.huaKuaiP = engine::Vector2(static_cast<float>(one.x), static_cast<float>(one.y));
        else
            it->second.needPaintCount -= 1 + static_cast<int>(one.arrExtraP.size());
    }
    return faces;
}

}  // namespace TuiTu
