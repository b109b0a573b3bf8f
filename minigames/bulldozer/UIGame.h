#pragma once

#include "engine/core/Behaviour.h"

namespace TuiTu {

// A scene button's handler that wins the level in play at once.
class UIGame : public engine::Behaviour {
public:
    void OnClickNext();
};

}  // namespace TuiTu
