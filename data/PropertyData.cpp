#include "data/PropertyData.h"

namespace GF {

// data arrives as a copy: merging a set into itself must not read entries it is appending.
void PropertyData::AddProperty(PropertyData data)
{
    for (const PropertyLevelData& entry : data.LevelDatas) {
        bool matched = false;
        for (PropertyLevelData& own : LevelDatas) {
            if (own.Index == entry.Index) {
                own.Value += entry.Value;
                matched = true;
            }
        }
        if (!matched) {
            LevelDatas.emplace_back(entry.Index, entry.Value);
        }
    }
}

}  // namespace GF
