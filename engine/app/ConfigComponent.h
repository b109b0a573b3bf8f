#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The configuration service: named settings read from a text asset, with the load raised on
// the event service (an EventComponent on the same object) as LoadConfigSuccess /
// LoadConfigFailure.
//
// Format: lines end at CR, LF or CR LF; empty lines and lines starting with "#" are skipped;
// every other line is split at TAB into cells: cell 0 unread, cell 1 the name, cell 2 a
// remark, cell 3 the value (further cells ignored). Names are unique.
class ConfigComponent : public Behaviour {
public:
    using AssetReader = std::function<std::optional<std::string>(std::string_view assetName)>;

    // Without a reader, assets come from the current platform's content folder.
    void SetAssetReader(AssetReader reader) { m_reader = std::move(reader); }

    // Reads and parses the asset, then raises one event, success or failure, before returning.
    // A failure keeps the settings read before and logs the asset, line and field.
    void ReadData(std::string_view assetName, void* userData);
    // Parses text into the settings; an error names the asset, line and field.
    std::optional<std::string> ParseText(std::string_view text, std::string_view assetName);

    bool HasConfig(std::string_view name) const { return m_configs.find(name) != m_configs.end(); }
    std::string GetString(std::string_view name, std::string_view fallback = {}) const;
    int Count() const { return static_cast<int>(m_configs.size()); }

private:
    void Raise(std::string_view id, std::string_view assetName, std::string_view error, void* userData);

    AssetReader m_reader;
    std::map<std::string, std::string, std::less<>> m_configs;
};

}  // namespace engine
