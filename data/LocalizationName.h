#pragma once

#include <string>
#include <vector>

namespace GF {

// Names of one system language (40 simplified Chinese, 41 traditional Chinese, 10 English).
struct LocalizationName {
    int language = 0;
    std::vector<std::string> Name;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("language", self.language);
        v("Name", self.Name);
    }
};

}  // namespace GF
