#pragma once

#include "minigames/bulldozer/ToolEntry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TuiTu {

// The tool catalogue ("myJson.json"): every tool a level may place, by id.
struct ConfigData {
    std::map<int, ToolEntry> toolData;
    std::vector<int> toolDataKeyList;

    // The entry of a tool id; null when the catalogue has none.
    const ToolEntry* Find(int id) const;

    // nullopt with the reason when the text is not a catalogue: broken JSON, a member of the
    // wrong kind, a key that is not a decimal id or that differs from its entry's id.
    static std::optional<ConfigData> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace TuiTu
