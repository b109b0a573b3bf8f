/*
 * Tests the camera's mapping between pixels and world points, the choice of the main camera,
 * picking through physics rays, and tweens that write camera values. The fixture builds cameras
 * from a position and Euler angles on a portrait screen of 1080 x 1920. Expected points follow
 * from the orthographic size or the field of view, and the picking test feeds a projected point
 * back through a screen ray into the physics world.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraTweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace cameratest {
namespace {

using namespace engine;

class CameraTest : public testsupport::EngineTest {
protected:
    Camera& makeCamera(const char* name, Vector3 position, Vector3 euler)
    {
        GameObject& o = scene().createObject(name);
        // The object has no parent, so its local pose is also its world pose.
        o.transform().setLocalPosition(position);
        o.transform().setLocalEulerAngles(euler);
        return o.addComponent<Camera>();
    }
};

void expectNear(Vector3 a, Vector3 b, float eps, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

struct View {
    const char* name;
    bool orthographic;
    Vector3 position, euler;
    Vector3 screen;  // pixels and distance
};

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<View> {};

TEST_P(CameraRoundTripTest, ScreenToWorldAndBack)
{
    const View& v = GetParam();
    Camera& cam = makeCamera("Cam", v.position, v.euler);
    cam.setOrthographic(v.orthographic);
    cam.setOrthographicSize(30);
    const Vector3 world = cam.screenToWorldPoint(v.screen);
    // The tolerance of 0.05 covers x and y in pixels as well as the distance in z.
    expectNear(cam.worldToScreenPoint(world), v.screen, 0.05f, v.name);
    // The ray through the same pixel meets that world point at the given depth.
    const Ray ray = cam.screenPointToRay({v.screen.x, v.screen.y});
    const Vector3 toPoint = world - ray.origin;
    // With a unit direction, the length of this cross product is the distance from the point to
    // the line of the ray, wherever along that line the ray starts.
    const Vector3 across = Vector3::cross(toPoint, ray.direction);
    // The allowed error grows with distance, at one percent, but never drops below 0.01 units.
    EXPECT_LT(across.length(), 0.01f * std::max(1.f, toPoint.length())) << v.name;
    EXPECT_NEAR(ray.direction.length(), 1.f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Views, CameraRoundTripTest,
    ::testing::Values(View{"orthoMapView", true, {10, 80, -40}, {45, 30, 0}, {200, 1500, 50}},
                      View{"orthoStraight", true, {0, 0, 0}, {0, 0, 0}, {1080, 0, 5}},
                      View{"perspectiveTilted", false, {3, 5, -10}, {20, -35, 0}, {800, 300, 12}},
                      View{"perspectiveCentre", false, {0, 0, 0}, {0, 0, 0}, {540, 960, 1}}),
    [](const ::testing::TestParamInfo<View>& p) { return std::string(p.param.name); });

TEST_F(CameraTest, OrthographicSizeIsHalfTheVisibleHeight)
{
    Camera& cam = makeCamera("Cam", {0, 0, -10}, {0, 0, 0});
    cam.setOrthographic(true);
    cam.setOrthographicSize(25);
    // The middle of the top edge lies 25 units above the view axis. Depth 10 from a camera at z
    // -10 lands on z 0.
    expectNear(cam.screenToWorldPoint({540, 1920, 10}), {0, 25, 0}, 1e-4f, "top centre");
    // Half the width is the size times the aspect ratio: 25 * 1080 / 1920 = 14.06 units.
    expectNear(cam.screenToWorldPoint({0, 960, 10}), {-25.f * 1080 / 1920, 0, 0}, 1e-4f, "left middle");
    Canvas::setScreenSize({1920, 1080});  // turned to landscape: wider, same height
    EXPECT_EQ(cam.pixelWidth(), 1920);
    expectNear(cam.screenToWorldPoint({0, 540, 10}), {-25.f * 1920 / 1080, 0, 0}, 1e-3f, "landscape left");
    const Ray ray = cam.screenPointToRay({960, 540});
    expectNear(ray.direction, {0, 0, 1}, 1e-6f, "looks forward");
}

TEST_F(CameraTest, PerspectiveFieldOfViewSpansTheHeight)
{
    Camera& cam = makeCamera("Cam", {0, 0, 0}, {0, 0, 0});
    cam.setFieldOfView(90);
    // Half of 90 degrees is 45, so at depth 4 the top edge is 4 * tan 45 = 4 units up.
    expectNear(cam.screenToWorldPoint({540, 1920, 4}), {0, 4, 4}, 1e-4f, "top edge at 45 degrees");
    EXPECT_LT(cam.worldToScreenPoint({0, 0, -5}).z, 0.f) << "behind the camera";
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera)
{
    EXPECT_EQ(Camera::main(), nullptr);
    // Created first but left untagged, so it must not win by age alone.
    Camera& ui = makeCamera("UICamera", {}, {});
    Camera& map = makeCamera("MapCamera", {}, {});
    Camera& game = makeCamera("GameCamera", {}, {});
    map.gameObject().setTag("MainCamera");
    game.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &map);
    map.setEnabled(false);
    EXPECT_EQ(Camera::main(), &game);
    // An inactive object rules its camera out just as disabling the camera does.
    game.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    map.setEnabled(true);
    EXPECT_EQ(Camera::main(), &map);
    (void)ui;
}

TEST_F(CameraTest, TapRayFromTheMapCameraMeetsWhatIsDrawnUnderThePointer)
{
    // A map view looking down at 45 degrees; a facility on layer 8 with a blocker on
    // layer 15 standing between it and the camera.
    Camera& cam = makeCamera("MapCamera", {0, 60, -60}, {45, 0, 0});
    cam.setOrthographic(true);
    cam.setOrthographicSize(40);
    GameObject& facility = scene().createObject("facility");
    facility.setLayer(8);
    facility.transform().setPosition({12, 0, 4});
    facility.addComponent<BoxCollider>().setSize({6, 6, 6});
    GameObject& blocker = scene().createObject("blocker");
    blocker.setLayer(15);
    // From the facility this is 10 up and 10 back, straight along the 45 degree view line, so the
    // ray through the facility's centre also passes through the blocker's.
    blocker.transform().setPosition({12, 10, -6});
    blocker.addComponent<BoxCollider>().setSize({4, 4, 4});

    const Vector3 onScreen = cam.worldToScreenPoint(facility.transform().position());
    const Ray ray = cam.screenPointToRay({onScreen.x, onScreen.y});
    PhysicsWorld& physics = engine->physics();
    const auto any = physics.raycast(ray, 1000.f);
    ASSERT_TRUE(any.has_value());
    EXPECT_EQ(any->object, &blocker) << "nearest along the ray";
    // The mask has only bit 8 set, so the nearer blocker on layer 15 is passed over.
    const auto onFacilities = physics.raycast(ray, 1000.f, 1u << 8);
    ASSERT_TRUE(onFacilities.has_value());
    EXPECT_EQ(onFacilities->object, &facility);
    // Along the view direction the facility's centre is (60 + 64) * 0.707, about 88 units from the
    // camera, so a ray of 50 ends well before its box.
    EXPECT_FALSE(physics.raycast(ray, 50.f, 1u << 8).has_value()) << "too short to reach it";
    // At size 40 the screen shows 80 units over 1920 pixels, or 24 pixels per unit. 300 pixels are
    // 12.5 units, far past the box's half width of 3.
    const Ray beside = cam.screenPointToRay({onScreen.x + 300.f, onScreen.y});
    EXPECT_FALSE(physics.raycast(beside, 1000.f, 1u << 8).has_value());
}

TEST_F(CameraTest, ZoomTweensWriteTheCameraAndStopWithIt)
{
    Camera& cam = makeCamera("MapCamera", {}, {});
    cam.setOrthographic(true);
    cam.setOrthographicSize(40);
    CameraTweens::orthographicSize(cam, 25, 0.5f).setEase(Ease::Linear).setClock(TweenTime::Real);
    // Game time stands still from here, so only tweens on the real clock can advance.
    engine->time().setTimeScale(0.f);
    engine->run(0.6f);
    EXPECT_FLOAT_EQ(cam.orthographicSize(), 25.f) << "on real time, whatever the game speed";

    // A punch out and back to 60.
    Tween punch = CameraTweens::fieldOfView(cam, 70, 0.1f).setEase(Ease::Linear).setClock(TweenTime::Real)
                      .setLoops(2, LoopType::Yoyo);
    engine->run(0.1f);
    EXPECT_NEAR(cam.fieldOfView(), 70.f, 0.5f);
    // Out and back take 0.1 s each; 0.25 s in all is past the end, so the value rests at exactly
    // 60.
    engine->run(0.15f);
    EXPECT_FLOAT_EQ(cam.fieldOfView(), 60.f);
    EXPECT_FALSE(punch.isActive());
    CameraTweens::fieldOfView(cam, 10, 1.f).setClock(TweenTime::Real);
    // The camera is the key for the kill. Only the tween just started counts, as the earlier ones
    // have finished.
    EXPECT_EQ(TweenManager::current().kill(cam), 1);
}

}  // namespace
}  // namespace cameratest
