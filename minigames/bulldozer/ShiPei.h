#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace TuiTu {

// Widens the puzzle camera on screens narrower than the design size.
class ShiPei : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Camera;
    float setWidth = 750.f;
    float setHeight = 1334.f;
    float cameraAdjust = 100.f;

    void MainCameraAdjust();
    // Half-height (orthographic) or vertical field of view (perspective) for that screen.
    static float AdjustedView(float setWidth, float setHeight, float cameraAdjust, float screenWidth, float screenHeight);

    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override { MainCameraAdjust(); }
};

}  // namespace TuiTu
