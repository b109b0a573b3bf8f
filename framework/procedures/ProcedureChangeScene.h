#pragma once

#include "engine/app/ProcedureBase.h"

#include <string>

namespace GF {

class IMapHost;

// Enters the map of the scene row "NextSceneId": saves the map being left, resets the game
// speed, sets the map index and default experience and has the game manager build the map.
class ProcedureChangeScene : public engine::ProcedureBase {
public:
    // Not owned; the game manager sets itself and clears it when it goes away.
    static void SetMapHost(IMapHost* host);
    static IMapHost* MapHost();

    void OnEnter(engine::ProcedureMachine& machine) override;
    void OnUpdate(engine::ProcedureMachine& machine, float elapseSeconds, float realElapseSeconds) override;

    // Map index and default experience for a scene row's asset name; false when the name
    // names none of the three maps.
    static bool MapForAssetName(const std::string& assetName, int& sceneIndex, int& defaultExp);

    // Set when the requested scene row does not exist: the machine stays here.
    const std::string& Error() const { return m_Error; }

private:
    bool m_IsChangeSceneComplete = false;
    bool m_IsLoaded = false;
    std::string m_Error;
};

}  // namespace GF
