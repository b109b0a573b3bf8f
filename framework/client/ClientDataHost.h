#pragma once

#include "data/IDataManagerHost.h"

// What the data manager asks of the running game, answered by the application client: the
// map index, the text language and the text lookup. The client sets it on the data manager
// when it wakes and takes it away when it is destroyed; without a client it answers English
// and no text. The map side answers "no map" until the game manager exists: it will put a
// host of its own in front of this one for BuildingLevel and GetTotalGain.
class ClientDataHost final : public GF::IDataManagerHost {
public:
    static const ClientDataHost& Instance();

    int SceneIndex() const override;
    int Language() const override;
    std::string GetLocalization(std::string_view id) const override;
    std::optional<int> BuildingLevel(std::string_view building) const override;
    float GetTotalGain() const override;
};
