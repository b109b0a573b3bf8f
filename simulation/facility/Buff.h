#pragma once

#include <string>

namespace GF {

// One rolled staff buff: a percentage the station that asks for its id applies.
struct Buff {
    int Id = 0;
    float Value = 0.f;
    std::string Des;

    Buff() = default;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Id", self.Id);
        v("Value", self.Value);
        v("Des", self.Des);
    }
};

}  // namespace GF
