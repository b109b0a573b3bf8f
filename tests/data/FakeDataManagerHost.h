/*
 * Answers the data manager's queries from public fields, which are read at each call, so a test
 * can change them between calls without setting the host again.
 */
#pragma once

#include "data/IDataManagerHost.h"

#include <map>
#include <string>

namespace datatest {

// The client and map as a test sets them up.
class FakeDataManagerHost final : public GF::IDataManagerHost {
public:
    int sceneIndex = 0;
    int language = 10;
    float totalGain = 0.f;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, int, std::less<>> buildingLevels;

    int SceneIndex() const override { return sceneIndex; }
    int Language() const override { return language; }
    std::string GetLocalization(std::string_view id) const override
    {
        // An unknown id gives an empty text.
        const auto it = texts.find(id);
        return it == texts.end() ? std::string() : it->second;
    }
    std::optional<int> BuildingLevel(std::string_view building) const override
    {
        // An empty optional means an unknown building, which differs from one at level 0.
        const auto it = buildingLevels.find(building);
        return it == buildingLevels.end() ? std::nullopt : std::optional<int>(it->second);
    }
    float GetTotalGain() const override { return totalGain; }
};

}  // namespace datatest
