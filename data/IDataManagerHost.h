#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace GF {

// What the data manager asks of the running game: the application client's map index,
// language and text lookup, and the current map's buildings and income.
class IDataManagerHost {
public:
    virtual ~IDataManagerHost() = default;

    // MyClient::SceneIndex: 0, 1, 2 for maps 1, 2, 3.
    virtual int SceneIndex() const = 0;
    // The engine's system-language number of the client's language (40, 41 or 10).
    virtual int Language() const = 0;
    // MyClient::GetLocalization.
    virtual std::string GetLocalization(std::string_view id) const = 0;
    // Level of the current map's building with that key; nullopt when there is none.
    virtual std::optional<int> BuildingLevel(std::string_view building) const = 0;
    // GF::Map::GetTotalGain(1); 0 while no map is loaded.
    virtual float GetTotalGain() const = 0;
};

}  // namespace GF
