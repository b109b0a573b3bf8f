#pragma once

#include "engine/core/Behaviour.h"

namespace TuiTu {

// Marks a placed tool and its face.
class ToolOne : public engine::Behaviour {
public:
    int dir = 0;
    bool hasInit = false;

    void fields(engine::FieldVisitor& v) override;
};

}  // namespace TuiTu
