#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

#include <string>

namespace engine {
class GameObject;
struct PointerEventData;
}  // namespace engine

class SteeringWheelRotateBack;

// The on-screen steering wheel of the HUD. Holding it drives the car, turning it steers
// (`axis`), releasing it stops the car dead. The press, each drag move and the release of a
// pointer on the wheel's image arrive through the interface event system.
class SteeringWheel : public engine::Behaviour,
                      public engine::PointerDownHandler,
                      public engine::DragHandler,
                      public engine::PointerUpHandler {
public:
    // The steering value the car reads: returnValue / maxAngle × rotation.
    static inline float axis = 0.f;

    engine::Ref<engine::GameObject> steeringWheel;
    engine::Ref<SteeringWheelRotateBack> backToZeroDegreeRotation;
    float zRot = 0.f;
    float maxAngle = 360.f;
    // The HUD template sets it so that |axis| stays within 1 (1 with maxAngle 360).
    float returnValue = 180.f;
    bool spinBackToCenter = true;
    int spinBackToCenterPositionSpeed = 500;
    float angle = 0.f;
    float rotation = 0.f;
    engine::AssetRef<engine::Sprite> spNormal;
    engine::AssetRef<engine::Sprite> spPlay;

    // pointer: screen pixels (the HUD draws over the screen).
    void OnPointerDown(engine::Vector2 pointer);
    void RotateWheel(engine::Vector2 pointer);
    void OnDragEnd();
    // The same with the pointer as text "x,y"; a text that is not two numbers does nothing.
    void PressAt(const std::string& pointer);
    void DragTo(const std::string& pointer);

    void onPointerDown(engine::PointerEventData& event) override;
    void onDrag(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;

    static void operations(engine::OperationTable<SteeringWheel>& ops);
    void fields(engine::FieldVisitor& v) override;

private:
    // The pointer's angle about the wheel, in radians.
    float PointerAngle(engine::Vector2 pointer) const;
    float WheelZ() const;
    void SetWheelZ(float degrees);
    void TakeReference();
    void ShowSprite(const engine::AssetRef<engine::Sprite>& sprite);
    void EnableRotateBack(bool enable);

    engine::Vector2 m_pointer;
};
