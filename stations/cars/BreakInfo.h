#pragma once

#include "stations/cars/BreadType.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The breakdown record of one exam car, kept in the key-value store as
// {"IsBreak":true,"breadType":3}.
struct BreakInfo {
    bool IsBreak = false;
    BreadType breadType = BreadType::none;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("IsBreak", self.IsBreak);
        int kind = static_cast<int>(self.breadType);
        v("breadType", kind);
        if constexpr (!std::is_const_v<Self>) self.breadType = static_cast<BreadType>(kind);
    }

    std::string ToJson() const;
    // A record that is not JSON, has a kind out of range, or says broken without a kind is
    // refused with the reason.
    static std::optional<BreakInfo> Parse(std::string_view text, std::string* error = nullptr);
};
