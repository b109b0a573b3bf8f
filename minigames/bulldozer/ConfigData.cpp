/*
 * Reads the tool catalogue from JSON text into a map by id and looks entries up in it. Parse is
 * all or nothing: the first bad part ends it with a reason, and the partly filled result is
 * dropped. A missing or null member is no error and leaves its container empty.
 */
#include "minigames/bulldozer/ConfigData.h"

#include "data/JsonRecord.h"

#include <charconv>

namespace TuiTu {

namespace {

void SetError(std::string* error, std::string text)
{
    if (error) *error = std::move(text);
}

}  // namespace

// The pointer refers into the map, so it must not outlive this object or the entry.
const ToolEntry* ConfigData::Find(int id) const
{
    const auto it = toolData.find(id);
    return it == toolData.end() ? nullptr : &it->second;
}

std::optional<ConfigData> ConfigData::Parse(std::string_view text, std::string* error)
{
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::ordered_json::exception& e) {
        SetError(error, e.what());
        return std::nullopt;
    }
    if (!json.is_object()) {
        SetError(error, "the catalogue is not a JSON object");
        return std::nullopt;
    }
    ConfigData config;
    if (const auto keys = json.find("toolDataKeyList"); keys != json.end() && !keys->is_null()) {
        const std::optional<std::vector<int>> list = GF::JsonRecord::Parse<std::vector<int>>(keys->dump(), error);
        if (!list) return std::nullopt;
        config.toolDataKeyList = *list;
    }
    const auto tools = json.find("toolData");
    if (tools == json.end() || tools->is_null()) return config;
    if (!tools->is_object()) {
        SetError(error, "toolData is not an object");
        return std::nullopt;
    }
    for (const auto& [key, value] : tools->items()) {
        int id = 0;
        // The whole key must be used up: "12" gives 12, while "12a" stops at the letter and is
        // refused, as is an empty key.
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (ec != std::errc() || end != key.data() + key.size()) {
            SetError(error, "toolData key \"" + key + "\" is not a tool id");
            return std::nullopt;
        }
        std::string why;
        std::optional<ToolEntry> entry = GF::JsonRecord::Parse<ToolEntry>(value.dump(), &why);
        if (!entry) {
            SetError(error, "toolData " + key + ": " + why);
            return std::nullopt;
        }
        if (entry->id != id) {
            SetError(error, "toolData " + key + " holds the entry of id " + std::to_string(entry->id));
            return std::nullopt;
        }
        // Keys "7" and "07" both read as id 7; emplace then keeps the first one met.
        config.toolData.emplace(id, std::move(*entry));
    }
    return config;
}

}  // namespace TuiTu
