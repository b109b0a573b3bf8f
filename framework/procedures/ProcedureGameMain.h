#pragma once

#include "engine/app/ProcedureBase.h"

namespace GF {

// A map is being played. Announces "InitOver" on every entry and performs requested map
// changes on its next frame.
class ProcedureGameMain : public engine::ProcedureBase {
public:
    // Requests a change of map to scene row sceneId (2, 4 or 5); the last request before the
    // next frame wins.
    static void ChangeScene(int sceneId);

    void OnInit(engine::ProcedureMachine& machine) override;
    void OnEnter(engine::ProcedureMachine& machine) override;
    void OnUpdate(engine::ProcedureMachine& machine, float elapseSeconds, float realElapseSeconds) override;

private:
    static inline bool m_needChangeScene = false;
    static inline int m_nextSceneId = 0;
};

}  // namespace GF
