#pragma once

#include <string>

namespace GF {

// An item the player can be asked to find.
struct FindItemData {
    std::string ResName;
    std::string ItemName;
    std::string IconName;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("ResName", self.ResName);
        v("ItemName", self.ItemName);
        v("IconName", self.IconName);
    }
};

}  // namespace GF
