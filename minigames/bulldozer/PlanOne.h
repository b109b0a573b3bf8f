#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <optional>

namespace TuiTu {

// One floor plate.
class PlanOne : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> before;
    engine::Ref<engine::GameObject> after;
    engine::Ref<engine::GameObject> suiNiBan;
    int dir = 0;
    std::optional<int> addId;
    bool canMove = true;
    bool hasBePaint = false;

    // Free, unpainted, slab hidden, turned for its face.
    void init(int face);
    // A tool now stands here.
    void cover(int toolId);
    void changeColor(bool paint);

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;

private:
    bool m_initialised = false;
};

}  // namespace TuiTu
