#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <map>
#include <vector>

namespace TuiTu {

class PlanOne;

// The plate holder: builds and clears the board and fits it to the screen.
class HouseOne : public engine::Behaviour {
public:
    std::map<int, std::map<int, engine::Ref<PlanOne>>> dicPlan;
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> dicMianTool;
    float weiLanOffset = 0.2f;

    void creatorMapBg();
    void creatorMap();
    void creatorHuaKuai();
    void recycleAll();
    bool checkDicPlan(int x, int y) const;
    PlanOne* planAt(int x, int y) const;

    // Uniform scale that fits setX x setY cells of size `cell` into maxH x maxV.
    static float FitScale(float setX, float setY, float cell, float maxH, float maxV, float margin);

    void fields(engine::FieldVisitor& v) override;
};

}  // namespace TuiTu
