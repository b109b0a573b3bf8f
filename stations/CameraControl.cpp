/*
 * Turns short taps on the map into panel openings and drives the camera rig on request from the
 * message bus. Each frame, update times the press and may cast a ray on release; bus messages
 * start moves, zooms and follows; lateUpdate then keeps the rig over a followed object. A focus is
 * remembered in isFocus and curSize, which a later reset uses to restore the zoom. A new focus,
 * move or reset stops the running position and zoom tweens before it starts its own.
 */
#include "stations/CameraControl.h"

#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInputController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"

#include <exception>

namespace {

using GF::MVC::NotificationValue;
using MSG = GF::MVC::MSG;

}  // namespace

std::vector<std::string> CameraControl::ListNotificationInterests()
{
    return {MSG::FocusObj, MSG::MoveCamera, MSG::FollowObj, MSG::ResetCamera, MSG::ShieldCamera};
}

void CameraControl::fields(engine::FieldVisitor& v)
{
    v.field("offset", offset);
    v.field("mainCamera", mainCamera);
    v.field("touchInputController", touchInputController);
    v.field("touchCamera", touchCamera);
    v.field("moveSpeed", moveSpeed);
    v.field("testSpeed", testSpeed);
    v.field("testAngle", testAngle);
    v.field("testSizeSpeed", testSizeSpeed);
}

void CameraControl::awake()
{
    ComponentEx::awake();
    // References set on the scene object win; the main camera is the last resort, after the rig's
    // own children.
    if (!mainCamera) mainCamera = gameObject().getComponentInChildren<engine::Camera>(true);
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (!touchInputController) touchInputController = gameObject().getComponent<engine::TouchInputController>();
    if (!touchCamera) touchCamera = gameObject().getComponent<engine::TouchCamera>();
}

void CameraControl::update()
{
    TapTest();
    DebugKeys();
}

void CameraControl::lateUpdate()
{
    // The follow comes after everything else has moved this frame.
    if (const engine::GameObject* target = followObj.get()) {
        engine::Transform& rig = transform();
        const engine::Vector3 at = target->transform().position();
        // During a follow x and z are rewritten every frame, over whatever a drag or tween set
        // earlier in it; the height is left alone.
        rig.setPosition({at.x + offset.x, rig.position().y, at.z + offset.z});
    }
}

// Release is handled first, so it is judged by the start point and time gathered in earlier
// frames. A press at (100, 100) let go at (110, 120) after 0.2 s moved about 22.4 pixels, which is
// under both limits and counts as a tap; reaching a limit exactly does not.
void CameraControl::TapTest()
{
    engine::Engine& engine = engine::Engine::current();
    const engine::Input& input = engine.input();
    const engine::Vector2 pointer = input.pointerPosition(0);
    if (input.pointerWentUp(0) && canDrag) {
        canDrag = false;
        const engine::Vector2 from{clickPos.x, clickPos.y};
        if (pressTime < kTapSeconds && engine::Vector2::distance(pointer, from) < kTapPixels) Tap(pointer);
        pressTime = 0.f;
    }
    if (input.pointerHeld(0) && canDrag) pressTime += engine.time().unscaledDeltaTime();
    if (input.pointerWentDown(0)) {
        // A press that starts on the interface leaves canDrag false, so letting it go over the map
        // opens nothing.
        if (engine.events().isPointerOverUI(0)) return;
        canDrag = true;
        clickPos = {pointer.x, pointer.y, 0.f};
    }
}

// Casts the ray once per layer and acts on the first layer that is hit. Equipment behind a
// facility's model therefore still wins over the facility, and a hit blocker ends the tap even
// when something else lies nearer.
void CameraControl::Tap(engine::Vector2 screen)
{
    const engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    const engine::Ray ray = camera->screenPointToRay(screen);
    const engine::PhysicsWorld& physics = engine::Engine::current().physics();
    // One layer after another: the order decides, not the distance.
    for (const int layer : {kBlockerLayer, kEquipmentLayer, kFacilityLayer}) {
        const auto hit = physics.raycast(ray, kRayLength, engine::LayerMask{1} << layer);
        if (!hit) continue;
        if (layer == kBlockerLayer) return;
        GF::Building* building = hit->object->getComponentInParent<GF::Building>();
        if (!building) {
            MyDebug::LogError("CameraControl: tapped '" + hit->object->path() + "', which belongs to no building");
            return;
        }
        if (layer == kEquipmentLayer) {
            GF::Equipment* equipment = hit->object->getComponentInParent<GF::Equipment>();
            OpenPanel(EUITYPE::UIEquipmentLevelUp, {building, equipment, 1});
        } else if (building->Level <= 0) {
            OpenPanel(EUITYPE::UIBuild, {building});
            if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound("BTN", false);
        } else {
            OpenPanel(EUITYPE::UIEquipmentLevelUp, {building});
        }
        return;
    }
}

void CameraControl::OpenPanel(EUITYPE type, const std::vector<NotificationValue>& param)
{
    UIManager* ui = UIManager::Instance.get();
    if (!ui) {
        MyDebug::LogError("CameraControl: no panel manager to open panel " + std::to_string(static_cast<int>(type)));
        return;
    }
    try {
        ui->OpenUI(type, param);
    } catch (const std::exception& e) {
        // A panel without its template: the tap is lost, the map goes on.
        MyDebug::LogError(std::string("CameraControl: ") + e.what());
    }
}

// Moves and turns apply a fixed amount per frame, while the zoom step is scaled by game time: with
// testSizeSpeed 10 and a 0.02 s frame, Q adds 0.2 to the orthographic size.
void CameraControl::DebugKeys()
{
    engine::Engine& engine = engine::Engine::current();
    const engine::Input& input = engine.input();
    engine::Transform& rig = transform();
    using engine::Key;
    if (input.key(Key::W)) rig.translate(rig.up() * testSpeed);
    if (input.key(Key::S)) rig.translate(rig.up() * -testSpeed);
    if (input.key(Key::A)) rig.translate(rig.right() * -testSpeed);
    if (input.key(Key::D)) rig.translate(rig.right() * testSpeed);
    engine::Vector3 turn;
    if (input.key(Key::UpArrow)) turn.x += testAngle;
    if (input.key(Key::DownArrow)) turn.x -= testAngle;
    if (input.key(Key::LeftArrow)) turn.y -= testAngle;
    if (input.key(Key::RightArrow)) turn.y += testAngle;
    if (turn != engine::Vector3{}) rig.setEulerAngles(rig.eulerAngles() + turn);
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    const float step = testSizeSpeed * engine.time().deltaTime();
    if (input.key(Key::Q)) camera->setOrthographicSize(camera->orthographicSize() + step);
    if (input.key(Key::E)) camera->setOrthographicSize(camera->orthographicSize() - step);
}

// Despite its name, moveTweener holds the zoom. That tween is registered on this component, not on
// the game object, so it is killed through its handle.
void CameraControl::StopTweens()
{
    engine::TweenManager::current().kill(gameObject());
    moveTweener.kill();
}

// Aims at where the object stands now and keeps the rig's height: with offset (-10, 0, -10), a
// target at (30, 2, 40) and a rig at height 50, the goal is (20, 50, 30). moveSpeed is used as a
// duration, so a larger value is slower.
void CameraControl::MoveOver(const engine::GameObject& obj)
{
    const engine::Vector3 at = obj.transform().position();
    const engine::Vector3 to{at.x + offset.x, transform().position().y, at.z + offset.z};
    engine::TransformTweens::moveTo(gameObject(), to, moveSpeed).setEase(engine::Ease::OutQuad).setClock(engine::TweenTime::Real);
}

// Lasts as long as MoveOver's tween, so both end together. Without a camera it returns early and
// done is not called.
void CameraControl::ZoomTo(float size, std::function<void()> done)
{
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    engine::Ref<engine::Camera> cam(camera);
    moveTweener = engine::TweenManager::current()
                      .to<float>(this, [cam] { return cam ? cam->orthographicSize() : 0.f; },
                                 [cam](float v) {
                                     if (cam) cam->setOrthographicSize(v);
                                 },
                                 size, moveSpeed)
                      .setEase(engine::Ease::OutQuad)
                      .setClock(engine::TweenTime::Real);
    if (done) moveTweener.onComplete(std::move(done));
}

// Moves and zooms together, and follows only once the zoom completes; setting followObj at once
// would let lateUpdate snap the rig to the target and spoil the eased move. Focusing from size 20
// to 10 and then to 15 leaves curSize at 20.
void CameraControl::FocusObj(engine::GameObject& obj, int changeSize)
{
    if (!isFocus) {
        // A focus during a focus keeps the size the first one left.
        if (const engine::Camera* camera = mainCamera.get()) curSize = camera->orthographicSize();
        isFocus = true;
    }
    followObj = nullptr;
    StopTweens();
    MoveOver(obj);
    engine::Ref<engine::GameObject> target(obj);
    ZoomTo(static_cast<float>(changeSize), [this, target] { followObj = target; });
}

// Restores only the zoom; the rig stays where it is. Zero means the size saved by the focus, and
// another value replaces it. A follow begun by MSG::FollowObj alone does not set isFocus, so a
// reset leaves it running.
void CameraControl::ResetCamera(int giveSize)
{
    if (!isFocus) return;
    moveTweener.kill();
    followObj = nullptr;
    isFocus = false;
    if (engine::TouchCamera* touch = touchCamera.get()) touch->setMaxZoom(kResetMaxZoom);
    engine::TweenManager::current().kill(gameObject());
    if (giveSize != 0) curSize = static_cast<float>(giveSize);
    ZoomTo(curSize, {});
}

void CameraControl::ShieldCamera(bool isShield)
{
    if (engine::TouchCamera* touch = touchCamera.get()) touch->setEnabled(!isShield);
    if (engine::TouchInputController* controller = touchInputController.get()) controller->setEnabled(!isShield);
}

// Expects the object first and an integer size second; further entries are ignored. size may
// already be written when the object turns out null, so use it only with a non-null result.
engine::GameObject* CameraControl::TargetOf(GF::MVC::INotification& notification, int& size) const
{
    const std::vector<NotificationValue>* param = notification.Param();
    if (!param || param->size() < 2 || !(*param)[1].isInt()) return nullptr;
    size = (*param)[1].asInt();
    return (*param)[0].asObject<engine::GameObject>();
}

void CameraControl::HandleNotification(GF::MVC::INotification& notification)
{
    const std::string& name = notification.Name();
    const NotificationValue& body = notification.Body();
    if (name == MSG::FocusObj || name == MSG::MoveCamera) {
        int size = 0;
        engine::GameObject* target = TargetOf(notification, size);
        if (!target) {
            MyDebug::LogError("CameraControl: " + name + " without [object, size]; ignored");
            return;
        }
        if (name == MSG::FocusObj) {
            FocusObj(*target, size);
            return;
        }
        // A move ends any focus: a reset after it does nothing.
        followObj = nullptr;
        isFocus = false;
        StopTweens();
        MoveOver(*target);
        ZoomTo(static_cast<float>(size), {});
    } else if (name == MSG::FollowObj) {
        // A null body ends the follow, and so does an object that has been destroyed; a live
        // object of another type falls through to the error and changes nothing.
        if (body.isNull()) {
            followObj = nullptr;
        } else if (engine::GameObject* target = body.asObject<engine::GameObject>()) {
            followObj = target;
        } else if (body.isObject() && !body.asObject<engine::Object>()) {
            followObj = nullptr;  // the object is gone
        } else {
            MyDebug::LogError("CameraControl: " + name + " with a body that is no scene object; ignored");
        }
    } else if (name == MSG::ResetCamera) {
        if (body.isNull()) ResetCamera(0);
        else if (body.isInt()) ResetCamera(body.asInt());
        else MyDebug::LogError("CameraControl: " + name + " with a body that is no size; ignored");
    } else if (name == MSG::ShieldCamera) {
        if (body.isBool()) ShieldCamera(body.asBool());
        else MyDebug::LogError("CameraControl: " + name + " with a body that is no flag; ignored");
    }
}
