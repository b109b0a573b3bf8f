#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "engine/input/TouchInputController.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace touchcameratest {
namespace {

using namespace engine;

// A rig 50 units up looking straight down, orthographic size 20 on a 1080 x 1920 screen:
// 48 pixels per world unit, screen right is +x and screen up is +z.
class TouchCameraTest : public uitest::UiFixture {
protected:
    static constexpr float kPixelsPerUnit = 48.f;
    static constexpr Vector2 kCentre{540, 960};

    TouchCameraTest()
    {
        GameObject& rig = scene().createObject("Rig");
        rig.transform().setLocalPosition({0, 50, 0});
        rig.transform().setLocalEulerAngles({90, 0, 0});
        camera = &rig.addComponent<Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(20);
        controller = &rig.addComponent<TouchInputController>();
        touch = &rig.addComponent<TouchCamera>();
        touch->setPanBounds({-10, -10}, {10, 10});
        touch->setMinZoom(10);
        touch->setMaxZoom(40);
        frames(1);
    }

    Input& input() { return engine->input(); }
    float x() const { return touch->transform().position().x; }
    float z() const { return touch->transform().position().z; }

    // One finger from `from` by `by` pixels in four steps, then lifted.
    void drag(Vector2 from, Vector2 by, int finger = 0)
    {
        input().pressPointer(finger, from);
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            input().movePointer(finger, from + by * (i / 4.f));
            frames(1);
        }
        input().releasePointer(finger);
        frames(2);
    }
    // Two fingers on a horizontal line about the centre, `before` then `after` pixels apart.
    void pinch(float before, float after)
    {
        input().pressPointer(0, kCentre - Vector2{before / 2, 0});
        input().pressPointer(1, kCentre + Vector2{before / 2, 0});
        frames(1);
        input().movePointer(0, kCentre - Vector2{after / 2, 0});
        input().movePointer(1, kCentre + Vector2{after / 2, 0});
        frames(1);
        input().releasePointer(0);
        input().releasePointer(1);
        frames(2);
    }
    void wheel(float notches)
    {
        input().scrollWheel(notches);
        frames(1);
    }

    Camera* camera = nullptr;
    TouchInputController* controller = nullptr;
    TouchCamera* touch = nullptr;
};

// The ground point under the finger stays under it: a drag to the left moves the rig right.
TEST_F(TouchCameraTest, DragPansTheGroundWithTheFingerAndStopsAtTheBounds)
{
    struct Step {
        Vector2 by;
        float x, z;
    };
    const Step steps[] = {
        {{-5 * kPixelsPerUnit, 0}, 5, 0},
        {{-10 * kPixelsPerUnit, 0}, 10, 0},  // 15 would be past the bound
        {{0, 30 * kPixelsPerUnit}, 10, -10},
        {{20 * kPixelsPerUnit, -4 * kPixelsPerUnit}, -10, -6},
    };
    for (const Step& s : steps) {
        drag(kCentre, s.by);
        EXPECT_NEAR(x(), s.x, 1e-3f);
        EXPECT_NEAR(z(), s.z, 1e-3f);
    }
    EXPECT_EQ(touch->transform().position().y, 50.f) << "the height never changes";
}

// On a tilted view and through a perspective lens alike, the ground point the finger took
// is under it again where it lifts.
TEST_F(TouchCameraTest, TheGroundUnderTheFingerFollowsItOnAnyView)
{
    struct View {
        const char* name;
        bool orthographic;
        Vector3 euler;
    };
    const View views[] = {{"tilted orthographic", true, {50, 30, 0}}, {"tilted perspective", false, {60, -20, 0}}};
    const auto ground = [this](Vector2 screen) {
        const Ray r = camera->screenPointToRay(screen);
        return r.origin + r.direction * (-r.origin.y / r.direction.y);
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        touch->transform().setLocalPosition({0, 50, 0});
        touch->transform().setLocalEulerAngles(v.euler);
        camera->setOrthographic(v.orthographic);
        touch->setPanBounds({-1000, -1000}, {1000, 1000});
        const Vector2 from = kCentre + Vector2{100, -200};
        const Vector2 by{-260, 340};
        const Vector3 taken = ground(from);
        drag(from, by);
        const Vector3 under = ground(from + by);
        EXPECT_NEAR(under.x, taken.x, 1e-2f);
        EXPECT_NEAR(under.z, taken.z, 1e-2f);
        EXPECT_GT(Vector3::distance(touch->transform().position(), {0, 50, 0}), 1.f) << "the rig moved";
    }
}

TEST_F(TouchCameraTest, AFingerThatMovesLessThanTheThresholdIsATapAndPansNothing)
{
    input().pressPointer(0, kCentre);
    frames(1);
    input().movePointer(0, kCentre + Vector2{6, 0});
    frames(1);
    EXPECT_FALSE(touch->isDragging());
    EXPECT_EQ(x(), 0.f);
    // Past the threshold the whole way from the press point counts.
    input().movePointer(0, kCentre + Vector2{24, 0});
    frames(1);
    EXPECT_TRUE(touch->isDragging());
    EXPECT_NEAR(x(), -24.f / kPixelsPerUnit, 1e-3f);
    input().releasePointer(0);
    frames(2);
    EXPECT_FALSE(touch->isDragging());
}

TEST_F(TouchCameraTest, PinchAndWheelZoomWithinTheRange)
{
    struct Case {
        const char* name;
        std::function<void()> gesture;
        float size;
    };
    const Case cases[] = {
        {"fingers close to half the distance", [this] { pinch(400, 200); }, 40},
        {"fingers spread to one and a half", [this] { pinch(200, 300); }, 20.f / 1.5f},
        {"fingers spread far", [this] { pinch(100, 800); }, 10},
        {"three notches in", [this] { wheel(3); }, 14},
        {"far in", [this] { wheel(50); }, 10},
        {"far out", [this] { wheel(-50); }, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->setOrthographicSize(20);
        c.gesture();
        EXPECT_NEAR(touch->zoom(), c.size, 1e-3f);
        EXPECT_EQ(x(), 0.f) << "a pinch does not pan";
    }
}

TEST_F(TouchCameraTest, MaximumZoomChangedAtRunTimeAppliesToTheNextZoom)
{
    touch->setMaxZoom(70);
    wheel(-50);
    EXPECT_FLOAT_EQ(touch->zoom(), 70);
    // A size set from code (a focus) is left alone until the player zooms.
    touch->setMaxZoom(30);
    EXPECT_FLOAT_EQ(touch->zoom(), 70);
    wheel(1);
    EXPECT_FLOAT_EQ(touch->zoom(), 30);
}

TEST_F(TouchCameraTest, InputOverTheInterfaceNeitherPansNorZooms)
{
    box("Bar", {0, 0, 1080, 300});
    drag({540, 150}, {-5 * kPixelsPerUnit, 600});  // starts on the bar, ends over the map
    EXPECT_EQ(x(), 0.f);
    EXPECT_EQ(z(), 0.f);
    EXPECT_FALSE(touch->isDragging());
    tap({540, 150});  // the mouse now rests on the bar
    wheel(3);
    EXPECT_EQ(touch->zoom(), 20.f);
    drag(kCentre, {-5 * kPixelsPerUnit, 0});
    EXPECT_NEAR(x(), 5.f, 1e-3f) << "the map itself still pans";
}

TEST_F(TouchCameraTest, SwitchedOffEitherPartIgnoresInputAndAHeldFingerStaysIgnored)
{
    for (Behaviour* off : {static_cast<Behaviour*>(touch), static_cast<Behaviour*>(controller)}) {
        SCOPED_TRACE(off == touch ? "touch camera off" : "input controller off");
        off->setEnabled(false);
        drag(kCentre, {-5 * kPixelsPerUnit, 0});
        pinch(400, 200);
        wheel(3);
        EXPECT_EQ(x(), 0.f);
        EXPECT_EQ(touch->zoom(), 20.f);
        EXPECT_FALSE(touch->isDragging());
        // A finger that went down while off does not drag when the camera comes back.
        input().pressPointer(0, kCentre);
        frames(1);
        off->setEnabled(true);
        input().movePointer(0, kCentre - Vector2{100, 0});
        frames(1);
        EXPECT_EQ(x(), 0.f);
        input().releasePointer(0);
        frames(2);
    }
    drag(kCentre, {-2 * kPixelsPerUnit, 0});
    EXPECT_NEAR(x(), 2.f, 1e-3f);
}

}  // namespace
}  // namespace touchcameratest
