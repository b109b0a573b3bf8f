#pragma once

#include <string>
#include <vector>

namespace GF {

// Speech bubbles of one student state ("GameData/ToastData.json").
struct ToastData {
    int Id = 0;
    float Probability = 0.f;
    std::vector<std::string> Msg;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Id", self.Id);
        v("Probability", self.Probability);
        v("Msg", self.Msg);
    }
};

}  // namespace GF
