#pragma once

#include "data/IDataManagerHost.h"

// What the data manager asks of the running game once the game manager exists: the client's
// questions (map index, language, texts) go to the client's host, the map's (building levels,
// income) to the map now loaded, GF::Map::Instance. Without a map those answer "no map". The
// game manager puts it in front of the client's host when it wakes and at every map entry, and
// gives the client's host back when it goes.
class MapDataHost final : public GF::IDataManagerHost {
public:
    static const MapDataHost& Instance();

    // Makes it the data manager's host / gives the client's host back when it is ours.
    static void Install();
    static void Uninstall();

    int SceneIndex() const override;
    int Language() const override;
    std::string GetLocalization(std::string_view id) const override;
    std::optional<int> BuildingLevel(std::string_view building) const override;
    float GetTotalGain() const override;
};
