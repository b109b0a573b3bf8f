#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/NotificationValue.h"
#include "framework/ui/EUITYPE.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class TouchCamera;
class TouchInputController;
}  // namespace engine

// The map camera's rig. A short tap on the map opens a facility's panel (a ray through the
// tap, one layer after another: blockers, equipment models, facility models); the bus moves,
// zooms and follows it ("MSG_FocusObj", "MSG_MoveCamera", "MSG_FollowObj", "MSG_ResetCamera")
// and switches the touch camera off while a panel is open ("MSG_ShieldCamera"). Dragging and
// pinching are the touch camera's own.
class CameraControl : public GF::MVC::ComponentEx {
public:
    static constexpr int kBlockerLayer = 15;
    static constexpr int kEquipmentLayer = 12;
    static constexpr int kFacilityLayer = 8;
    static constexpr float kTapSeconds = 0.3f;
    static constexpr float kTapPixels = 30.f;
    static constexpr float kRayLength = 1000.f;
    static constexpr float kResetMaxZoom = 70.f;

    // Added to a target's x and z when the rig is put over it.
    engine::Vector3 offset;
    // How long the current press has lasted, in real time: a tap is a tap at any game speed,
    // a stopped game included.
    float pressTime = 0.f;
    // A press began outside the interface and is not released yet.
    static inline bool canDrag = false;
    engine::Vector3 clickPos;
    // Set on the scene object, or found on the rig when it wakes.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::TouchInputController> touchInputController;
    engine::Ref<engine::TouchCamera> touchCamera;
    float curSize = 0.f;
    bool isFocus = false;
    float moveSpeed = 0.5f;
    engine::Ref<engine::GameObject> followObj;
    engine::Tween moveTweener;
    float testSpeed = 1.f;
    float testAngle = 1.f;
    float testSizeSpeed = 10.f;

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;

    void FocusObj(engine::GameObject& obj, int changeSize);
    void ResetCamera(int giveSize);
    void ShieldCamera(bool isShield);

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;

private:
    void TapTest();
    void Tap(engine::Vector2 screen);
    void OpenPanel(EUITYPE type, const std::vector<GF::MVC::NotificationValue>& param);
    void DebugKeys();
    void StopTweens();
    void MoveOver(const engine::GameObject& obj);
    void ZoomTo(float size, std::function<void()> done);
    // The target and size of a focus or move; null when the parameters are not those.
    engine::GameObject* TargetOf(GF::MVC::INotification& notification, int& size) const;
};
