/*
 * Converts the save record to JSON text and back under the same member names. Reading starts from
 * a default record and overwrites only the members found, so both functions must keep their names
 * in step.
 */
#include "minigames/bulldozer/GameData.h"

#include <nlohmann/json.hpp>

namespace TuiTu {

std::string GameData::ToJson() const
{
    nlohmann::ordered_json j;
    j["SoundEnabled"] = SoundEnabled;
    j["MusicEnabled"] = MusicEnabled;
    j["TapEnabled"] = TapEnabled;
    j["level"] = level;
    j["isNextStr"] = isNextStr;
    j["hasGuide"] = hasGuide;
    return j.dump();
}

std::optional<GameData> GameData::FromJson(std::string_view text, std::string* error)
{
    const auto fail = [&](std::string why) -> std::optional<GameData> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // With exceptions turned off here, broken syntax comes back as a discarded value.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    GameData d;
    // A member of the wrong kind, such as "level": "3", throws and refuses the whole record,
    // including members already read.
    try {
        if (j.contains("SoundEnabled")) d.SoundEnabled = j.at("SoundEnabled").get<bool>();
        if (j.contains("MusicEnabled")) d.MusicEnabled = j.at("MusicEnabled").get<bool>();
        if (j.contains("TapEnabled")) d.TapEnabled = j.at("TapEnabled").get<bool>();
        if (j.contains("level")) d.level = j.at("level").get<int>();
        if (j.contains("isNextStr")) d.isNextStr = j.at("isNextStr").get<double>();
        if (j.contains("hasGuide")) d.hasGuide = j.at("hasGuide").get<int>();
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    return d;
}

}  // namespace TuiTu
