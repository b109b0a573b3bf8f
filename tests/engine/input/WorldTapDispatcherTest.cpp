/*
 * Presses points on the screen and checks which behaviour in the 3D scene hears of it. The fixture
 * puts box targets under an orthographic camera that looks down, turns world points into screen
 * points, and runs a frame after each pointer change so that press, move and release arrive in
 * separate frames. A Tappable logs its callbacks as words, so comparing one string checks both
 * which came and in what order.
 */
#include "engine/camera/Camera.h"
#include "engine/input/WorldTapDispatcher.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace worldtaptest {
namespace {

using namespace engine;

struct Tappable : Behaviour, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    std::string log;
    void onPointerDown(PointerEventData&) override { log += "down "; }
    void onPointerUp(PointerEventData&) override { log += "up "; }
    void onPointerClick(PointerEventData&) override { log += "click "; }
};

// A camera 50 units above the ground looking straight down; screen right is +x, up is +z.
class WorldTapTest : public uitest::UiFixture {
protected:
    WorldTapTest() { makeCamera(); }

    // A new engine with the screen, canvas and camera of a fresh test (for tables of cases).
    void freshWorld()
    {
        resetEngine();
        engine->events().setScreenSize({1080.f, 1920.f});
        // The pointers the fixture holds belong to the previous engine's scene, so root, canvas
        // and camera are all set anew before a test uses them.
        root = &scene().createObject("Canvas");
        canvas = &root->addComponent<Canvas>();
        makeCamera();
    }

    void makeCamera()
    {
        GameObject& rig = scene().createObject("Main Camera");
        // Presses are cast through the camera with this tag; one of the cases below takes the tag
        // away and expects silence.
        rig.setTag("MainCamera");
        rig.transform().setLocalPosition({0, 50, 0});
        rig.transform().setLocalEulerAngles({90, 0, 0});
        camera = &rig.addComponent<Camera>();
        camera->setOrthographic(true);
        // The size is half the visible height: 20 units over 1920 px make 96 px per unit, the
        // scale behind the pixel distances in these tests.
        camera->setOrthographicSize(10);
    }

    // A tappable object whose collider sits on a child "Model" on `layer`, `height` above the ground.
    Tappable& target(const std::string& name, Vector3 at, int layer = 0)
    {
        GameObject& o = scene().createObject(name);
        o.transform().setLocalPosition(at);
        // Collider and Tappable sit on different objects on purpose: a hit on "Model" has to climb
        // to its parent to find the handlers.
        GameObject& model = scene().createObject("Model", &o);
        model.setLayer(layer);
        model.addComponent<BoxCollider>().setSize({2, 2, 2});
        return o.addComponent<Tappable>();
    }

    Vector2 screenOf(Vector3 world) const
    {
        const Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }

    void press(Vector2 at)
    {
        engine->input().pressPointer(0, at);
        frames(1);
    }
    void moveTo(Vector2 at)
    {
        engine->input().movePointer(0, at);
        frames(1);
    }
    void release(Vector2 at)
    {
        engine->input().releasePointer(0, at);
        frames(1);
    }

    Camera* camera = nullptr;
};

TEST_F(WorldTapTest, PressReleaseAndClickReachTheBehaviourAboveTheHitCollider)
{
    Tappable& a = target("A", {3, 0, 2});
    const Vector2 at = screenOf({3, 0, 2});
    press(at);
    EXPECT_EQ(a.log, "down ");
    ASSERT_TRUE(engine->worldTaps().pointerData(0));
    // The raw press names the object that was hit, not the parent whose behaviour took the
    // callback.
    EXPECT_EQ(engine->worldTaps().pointerData(0)->rawPointerPress.get()->name(), "Model");
    moveTo(at + Vector2{12, 0});  // a finger's wobble stays a tap
    release(at + Vector2{12, 0});
    EXPECT_EQ(a.log, "down up click ");
    // The data of a pointer lasts from its press to its release.
    EXPECT_FALSE(engine->worldTaps().pointerData(0));
}

TEST_F(WorldTapTest, PressesThatReachNoBehaviour)
{
    struct Case {
        const char* name;
        std::function<void(Vector2)> setUp;
    };
    const Case cases[] = {
        {"a widget covers the point", [this](Vector2 at) { box("Panel", {at.x - 50, at.y - 50, 100, 100}); }},
        {"the object's layer is not asked for",
         [this](Vector2) { engine->worldTaps().setLayerMask(~(1u << 12)); }},
        {"no main camera", [this](Vector2) { camera->gameObject().setTag("Untagged"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld();
        // Layer 12 matters to the mask case alone, which asks for all layers but that one; the
        // other cases leave the mask as it is.
        Tappable& a = target("A", {-4, 0, 5}, 12);
        const Vector2 at = screenOf({-4, 0, 5});
        // This has to follow freshWorld, because the panel, the mask and the tag must be set on
        // the engine that receives the press.
        c.setUp(at);
        press(at);
        release(at);
        EXPECT_EQ(a.log, "");
    }
}

TEST_F(WorldTapTest, NearestOfOverlappingCollidersTakesThePress)
{
    Tappable& low = target("Low", {0, 0, 0});
    // The boxes are 2 high, so Low spans y -1 to 1 and High 0.5 to 2.5. The pressed point lies
    // over both, and High's top is nearer to the camera at y 50.
    Tappable& high = target("High", {0, 1.5f, 0});  // nearer the camera, overlapping Low
    const Vector2 at = screenOf({0.5f, 0, 0.5f});
    press(at);
    release(at);
    EXPECT_EQ(high.log, "down up click ");
    EXPECT_EQ(low.log, "");
}

TEST_F(WorldTapTest, APressThatDoesNotEndOnItsObjectGetsNoClick)
{
    struct Case {
        const char* name;
        Vector3 through;  // where the finger goes before it lifts
        Vector3 releaseAt;
        bool cancel;
    };
    const Case cases[] = {
        {"released on another object", {6, 0, 0}, {6, 0, 0}, false},
        {"dragged away and back", {0.8f, 0, 0}, {0, 0, 0}, false},  // about 77 px away, still over A
        {"canceled by the system", {0, 0, 0}, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld();
        Tappable& a = target("A", {0, 0, 0});
        Tappable& b = target("B", {6, 0, 0});
        press(screenOf({0, 0, 0}));
        // The 12 px wobble of the first test still made a click, while the 77 px here must not,
        // even though the finger returns to where it began.
        moveTo(screenOf(c.through));
        if (c.cancel) {
            // A cancel takes the place of the release: the pressed object still gets its up, so it
            // can drop its pressed state, but no click.
            engine->input().cancelPointer(0);
            frames(1);
        } else {
            release(screenOf(c.releaseAt));
        }
        EXPECT_EQ(a.log, "down up ") << "the release still reaches the pressed object";
        EXPECT_EQ(b.log, "");
    }
}

}  // namespace
}  // namespace worldtaptest
