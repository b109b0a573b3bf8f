#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace TuiTu {

class HouseOne;

// The board root; registers itself with the rules when created.
class MapManage : public engine::Behaviour {
public:
    engine::Vector3 size{};
    bool isRotate = false;
    float roundTo = 0.f;
    float roundToNow = 0.f;
    engine::Ref<HouseOne> house;
    float scaleSize = 8.2f;

    // A new level: its size, and no turn under way.
    void ResetForLevel(engine::Vector3 levelSize);

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
};

}  // namespace TuiTu
