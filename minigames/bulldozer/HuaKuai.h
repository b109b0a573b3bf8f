#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace TuiTu {

class MapManage;

// The bulldozer: slides cell by cell and paints what it reaches.
class HuaKuai : public engine::Behaviour {
public:
    engine::Vector2 P{};
    engine::Ref<TuiTu::MapManage> mapManage;
    int dir = 0;
    bool isMove = false;
    bool hasInit = false;
    engine::Ref<engine::GameObject> cubContent;

    // Placed at `start` on face `face`; nothing of an earlier level carries over.
    void init(engine::Vector2 start, int face);
    void huaKuaiMove(float dx, float dy, bool firstStep);

    // Turn of a face about the vertical axis, in degrees.
    static float FaceAngle(int face);
};

}  // namespace TuiTu
