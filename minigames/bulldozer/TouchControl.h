#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <optional>

namespace TuiTu {

// Reads swipes into one-cell slide requests for the bulldozer.
class TouchControl : public engine::Behaviour {
public:
    std::optional<engine::Vector3> startP;
    int cdIndex = 0;
    int cdCount = 2;

    void mouseDown(engine::Vector3 position, int touch);
    void mouseMove(engine::Vector3 position, int touch);
    void mouseUp(engine::Vector3 position, int touch);
    bool getCanControl() const;
    void doMove(engine::Vector3 delta);

    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override;
    // The touch events are static: a reader that goes must leave them.
    void onDestroy() override;

private:
    int m_down = 0;
    int m_move = 0;
    int m_up = 0;
};

}  // namespace TuiTu
