#pragma once

#include <vector>

namespace GF {

// A candidate's buff pool for one star grade: the ids to draw from and how many to draw.
struct StaffBuff {
    std::vector<int> BuffsId;
    int BuffCount = 0;

    bool operator==(const StaffBuff&) const = default;
};

}  // namespace GF
