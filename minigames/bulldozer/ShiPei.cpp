/*
 * Scales the camera's view by the design shape over the screen's shape when the component starts,
 * and does nothing if the reference leads to no camera.
 */
#include "minigames/bulldozer/ShiPei.h"

#include "engine/camera/Camera.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace TuiTu {

float ShiPei::AdjustedView(float width, float height, float adjust, float screenWidth, float screenHeight)
{
    // Without a screen size the ratio below would divide by zero, so the plain setting is used.
    if (screenWidth <= 0.f || screenHeight <= 0.f) return adjust;
    // The design shape 750 / 1334 is about 0.562. A screen of 1080 by 2400 has 0.45, so an adjust
    // of 100 grows to about 125. On a screen wider than the design the product falls below 100,
    // and max keeps it at 100.
    return std::max(adjust, (width / height) / (screenWidth / screenHeight) * adjust);
}

void ShiPei::MainCameraAdjust()
{
    engine::GameObject* object = Camera.get();
    engine::Camera* camera = object ? object->getComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    const engine::Vector2 screen = engine::Canvas::screenSize();
    const float value = AdjustedView(setWidth, setHeight, cameraAdjust, screen.x, screen.y);
    if (camera->orthographic())
        camera->setOrthographicSize(value);
    else
        camera->setFieldOfView(value);
}

void ShiPei::fields(engine::FieldVisitor& v)
{
    v.field("Camera", Camera);
    v.field("setWidth", setWidth);
    v.field("setHeight", setHeight);
    v.field("cameraAdjust", cameraAdjust);
}

}  // namespace TuiTu
