#pragma once

#include <vector>

namespace GF {

// The list wrapper of most data files and of every saved list: {"Data": [...]}.
template <class T>
struct Serialization {
    std::vector<T> Data;

    Serialization() = default;
    explicit Serialization(std::vector<T> data) : Data(std::move(data)) {}

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Data", self.Data);
    }
};

}  // namespace GF
