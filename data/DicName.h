#pragma once

#include "data/LocalizationName.h"

#include <vector>

namespace GF {

// Surnames and given names of staff members ("GameData/DicName.json").
struct DicName {
    std::vector<LocalizationName> FirstName;
    std::vector<LocalizationName> MaleName;
    std::vector<LocalizationName> FamaleName;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("FirstName", self.FirstName);
        v("MaleName", self.MaleName);
        v("FamaleName", self.FamaleName);
    }
};

}  // namespace GF
