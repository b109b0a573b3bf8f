#pragma once

namespace GF {

// The part of the game manager that a map entry drives; the game manager sets itself as
// the host when it wakes (ProcedureChangeScene::SetMapHost).
class IMapHost {
public:
    virtual ~IMapHost() = default;

    // Stores the map being left, still under the old map index.
    virtual void SaveData() = 0;
    // GameManager::DefaultExp of the map about to be entered.
    virtual void SetDefaultExp(int defaultExp) = 0;
    // Builds the map of MyClient::SceneIndex.
    virtual void Reload() = 0;
};

}  // namespace GF
