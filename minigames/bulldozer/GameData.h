#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TuiTu {

// The puzzle's own save record, kept as one JSON text in the key-value store.
struct GameData {
    bool SoundEnabled = true;
    bool MusicEnabled = true;
    bool TapEnabled = true;
    int level = 0;          // levels won, repeats included
    double isNextStr = 0;   // last day change, as an OLE Automation date
    int hasGuide = 0;

    std::string ToJson() const;
    // nullopt with the reason for text that is not such a record; missing members keep
    // their defaults.
    static std::optional<GameData> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace TuiTu
