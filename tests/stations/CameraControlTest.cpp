/*
 * Plays touches and bus messages into CameraControl and checks which panel opens, where the camera
 * goes and which requests are ignored. The fixture lays out a small map with a collider per model,
 * so a tap has to travel from screen point to ray to model to the component above it. A test calls
 * press() at a projected world point and then opened(), which describes the open panels as text
 * and closes them. That closing matters, because table cases share one scene and a panel left open
 * would show up in the next result.
 */
#include "stations/CameraControl.h"

#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInputController.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/ui/PanelTestFixture.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using MSG = GF::MVC::MSG;

// A map seen from above through the rig's orthographic camera: a facility model (layer 8) with
// an equipment model (layer 12) beside it, a second, unbuilt facility, and a blocker in front
// of a third; the panel fixtures stand in for the build and level-up panels.
class CameraControlTest : public paneltest::PanelTest {
protected:
    CameraControlTest()
    {
        // canDrag is static and outlives the fixture, so a value left by an earlier test would
        // leak into this one.
        CameraControl::canDrag = false;
        rig = &scene().createObject("CameraRig");
        rig->addComponent<engine::TouchInputController>();
        rig->addComponent<engine::TouchCamera>();
        GameObject& cam = scene().createObject("Main Camera", rig);
        // From 50 units up with a 90 degree pitch the camera looks straight down. World x and z
        // alone then decide the screen point, and the higher of two stacked colliders is met
        // first.
        cam.transform().setLocalPosition({0, 50, 0});
        cam.transform().setLocalEulerAngles({90, 0, 0});
        camera = &cam.addComponent<engine::Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(40);
        control = &rig->addComponent<CameraControl>();

        built = &facility("Built", {0, 0, 0}, 1);
        unbuilt = &facility("Unbuilt", {-20, 0, 0}, 0);
        // The model hangs below Built, so a tap on it can report both the equipment and the
        // building that owns it.
        equipmentModel = &model("Machine", built->gameObject(), {10, 0, 0}, CameraControl::kEquipmentLayer);
        equipment = &equipmentModel->addComponent<GF::Equipment>();
        behindBlocker = &facility("Hidden", {0, 0, 20}, 1);
        // Same x and z as Hidden but 20 units higher. With a box 6 units high it fills y 17 to 23,
        // between the camera at 50 and the facility at 0.
        model("Fence", scene().createObject("Fences"), {0, 20, 20}, CameraControl::kBlockerLayer);

        GameObject& sound = scene().createObject("Audio");
        // The source must be set for the button sound that the unbuilt facility's case counts on
        // the mixer.
        sound.addComponent<AudioManager>().soundSource = &sound.addComponent<engine::AudioSource>();
        frames(2);
    }

    // The Building sits on the root and the collider on a child, so the code under test has to
    // climb from the hit model to its parent. Only the child is moved to the given position. Level
    // 0 stands for a facility not built yet.
    GF::Building& facility(const char* name, Vector3 at, int level)
    {
        GameObject& root = scene().createObject(name);
        auto& b = root.addComponent<GF::Building>();
        b.Level = level;
        model("Model", root, at, CameraControl::kFacilityLayer);
        return b;
    }
    GameObject& model(const char* name, GameObject& parent, Vector3 at, int layer)
    {
        GameObject& o = scene().createObject(name, &parent);
        o.transform().setPosition(at);
        o.setLayer(layer);
        // Boxes of 6 units keep neighbours apart: Built covers x -3 to 3 and Machine x 7 to 13, so
        // a tap on one centre cannot hit the other.
        o.addComponent<engine::BoxCollider>().setSize({6, 6, 6});
        return o;
    }
    Vector2 screenOf(Vector3 world) const
    {
        const Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Press, hold for `seconds` of real time (frames of 1/30 s), move by `drag`, release.
    void press(Vector2 at, float seconds, Vector2 drag = {})
    {
        engine->input().pressPointer(0, at);
        frames(1);
        // One frame has already passed since the press, hence the minus one. 0.2 s gives 6 frames
        // in total, 0.4 s gives 12, and 0.25 s rounds 7.5 up to 8. A drag adds one frame on top.
        const int held = static_cast<int>(std::lround(seconds * 30.f)) - 1;
        if (drag.x != 0.f || drag.y != 0.f) {
            engine->input().movePointer(0, at + drag);
            frames(1);
        }
        // A hold shorter than one frame would make the count negative.
        frames(std::max(held, 0));
        engine->input().releasePointer(0, at + drag);
        frames(2);
    }
    // What the last tap opened: the panel and the parameters it was given, "" when none.
    std::string opened()
    {
        std::string out;
        // Both panel types are looked up and their texts joined, so a second panel opened by
        // mistake fails the comparison too.
        for (EUITYPE type : {EUITYPE::UIBuild, EUITYPE::UIEquipmentLevelUp}) {
            paneltest::TestPanel* p = live(type);
            if (!p) continue;
            out += p->gameObject().name() + "(";
            // Parameters are written in the order received, each followed by a space. Building,
            // equipment and the number 1 become "Built Machine 1 ". A value of another type is
            // left out of the text.
            for (const auto& v : p->received) {
                if (auto* b = v.tryGet<GF::Building>()) out += b->gameObject().name() + " ";
                else if (auto* e = v.tryGet<GF::Equipment>()) out += e->gameObject().name() + " ";
                else if (v.isInt()) out += std::to_string(v.asInt()) + " ";
            }
            out += ")";
            manager->CloseUI(type);
        }
        frames(1);
        return out;
    }

    GameObject* rig = nullptr;
    engine::Camera* camera = nullptr;
    CameraControl* control = nullptr;
    GF::Building* built = nullptr;
    GF::Building* unbuilt = nullptr;
    GF::Building* behindBlocker = nullptr;
    GameObject* equipmentModel = nullptr;
    GF::Equipment* equipment = nullptr;
};

TEST_F(CameraControlTest, AShortTapOpensThePanelOfWhatItHits)
{
    struct Case {
        const char* what;
        Vector3 at;
        float seconds;
        Vector2 drag;
        const char* opens;
        int sounds;
    };
    // The pairs of cases bracket the limits of a tap: 0.2 s passes and 0.4 s does not, a move of
    // 10 passes and one of 40 does not. The ground point at (20, 0, -20) lies outside all the
    // boxes.
    const std::vector<Case> cases = {
        {"a built facility: its level-up panel", {0, 0, 0}, 0.2f, {}, "UIEquipmentLevelUp(Built )", 0},
        {"an unbuilt facility: its build panel, with the button sound", {-20, 0, 0}, 0.2f, {}, "UIBuild(Unbuilt )", 1},
        {"an equipment model: the level-up panel with the equipment", {10, 0, 0}, 0.2f, {},
         "UIEquipmentLevelUp(Built Machine 1 )", 0},
        {"a facility behind a blocker: nothing", {0, 0, 20}, 0.2f, {}, "", 0},
        {"empty ground: nothing", {20, 0, -20}, 0.2f, {}, "", 0},
        {"a long press: nothing", {0, 0, 0}, 0.4f, {}, "", 0},
        {"a drag: nothing", {0, 0, 0}, 0.2f, {40, 0}, "", 0},
        {"a finger's wobble is still a tap", {0, 0, 0}, 0.2f, {10, 0}, "UIEquipmentLevelUp(Built )", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mixer's count runs on through the whole loop, so only the difference belongs to this
        // case.
        const int soundsBefore = engine->mixer().playCount("BTN");
        press(screenOf(c.at), c.seconds, c.drag);
        EXPECT_EQ(opened(), c.opens);
        EXPECT_EQ(engine->mixer().playCount("BTN") - soundsBefore, c.sounds);
        // Checked after tap, hold and drag alike: the release has to clear both the drag flag and
        // the timer, or the next press would start with old values.
        EXPECT_FALSE(CameraControl::canDrag);
        EXPECT_EQ(control->pressTime, 0.f);
    }
}

// The press is timed on real time: a stopped or doubled game does not change what a tap is.
TEST_F(CameraControlTest, PressTimeIsRealTimeAtAnyGameSpeed)
{
    // Game time would fail at both scales. At 0 the 0.4 s hold would measure nothing and count as
    // a tap; at 2 the quarter second would measure over half a second and count as a hold.
    for (const float scale : {0.f, 2.f}) {
        SCOPED_TRACE(scale);
        engine->time().setTimeScale(scale);
        press(screenOf({0, 0, 0}), 0.25f);
        EXPECT_EQ(opened(), "UIEquipmentLevelUp(Built )") << "a quarter second is a tap";
        press(screenOf({0, 0, 0}), 0.4f);
        EXPECT_EQ(opened(), "") << "0.4 s is a hold";
    }
}

// The tap goes to the centre of Built, which opens a panel when nothing covers it, so an empty
// result can only come from the image on top.
TEST_F(CameraControlTest, ATapOnTheInterfaceOverTheWorldOpensNothing)
{
    GameObject& ui = scene().createObject("Overlay");
    ui.addComponent<engine::Canvas>();
    GameObject& cover = scene().createObject("Cover", &ui);
    engine::RectTransform& rect = engine::RectTransform::require(cover);
    // Anchors from corner to corner with no extra size stretch the cover over the whole canvas,
    // wherever the tap lands.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setSizeDelta({0, 0});
    cover.addComponent<engine::Image>();
    frames(1);
    press(screenOf({0, 0, 0}), 0.2f);
    EXPECT_EQ(opened(), "");
    EXPECT_FALSE(CameraControl::canDrag);
}

// Focus, move, follow and reset through the bus; a reset ends only a focus.
TEST_F(CameraControlTest, TheBusMovesZoomsAndFollows)
{
    GameObject& car = scene().createObject("Car");
    car.transform().setPosition({30, 0, 12});
    auto& sender = scene().createObject("Sender").addComponent<paneltest::BodyListener>("none");
    frames(1);
    // Two focuses follow each other without a reset. The second decides the size, 35, but must not
    // replace the remembered size of 40 that the later reset returns to.
    sender.SendNotification(MSG::FocusObj, std::vector<GF::MVC::NotificationValue>{&car, 25});
    sender.SendNotification(MSG::FocusObj, std::vector<GF::MVC::NotificationValue>{&car, 35});
    frames(20);  // over 0.5 s of real time
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 35.f);
    EXPECT_EQ(control->followObj.get(), &car);
    car.transform().setPosition({-5, 0, 3});
    // One frame is enough because following puts the rig on the object's position outright instead
    // of easing towards it.
    frames(1);
    EXPECT_EQ(rig->transform().position(), (Vector3{-5, 0, 3})) << "followed, at the rig's own height";

    sender.SendNotification(MSG::ResetCamera);
    frames(20);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 40.f) << "back to the size before the first focus";
    EXPECT_EQ(control->followObj.get(), nullptr);
    EXPECT_FLOAT_EQ(rig->getComponent<engine::TouchCamera>()->maxZoom(), 70.f);

    sender.SendNotification(MSG::MoveCamera, std::vector<GF::MVC::NotificationValue>{&car, 30});
    frames(20);
    // Neither this body's 50 nor the earlier 40 may be applied, since the move has already ended
    // the focus.
    sender.SendNotification(MSG::ResetCamera, 50);
    frames(20);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 30.f) << "a move ends the focus; the reset does nothing";

    // No frame runs between sending and checking, so the switch has to happen inside the call.
    sender.SendNotification(MSG::ShieldCamera, true);
    EXPECT_FALSE(rig->getComponent<engine::TouchCamera>()->enabled());
    EXPECT_FALSE(rig->getComponent<engine::TouchInputController>()->enabled());
    sender.SendNotification(MSG::ShieldCamera, false);
    EXPECT_TRUE(rig->getComponent<engine::TouchCamera>()->enabled());
}

// A follow request whose body is no scene object is logged and ignored.
TEST_F(CameraControlTest, AFollowWithABodyThatIsNoObjectIsIgnored)
{
    GameObject& car = scene().createObject("Car");
    auto& sender = scene().createObject("Sender").addComponent<paneltest::BodyListener>("none");
    frames(1);
    // A valid target comes first, so that ignoring a bad body can be told apart from clearing the
    // target.
    sender.SendNotification(MSG::FollowObj, &car);
    engine::LogCapture log;
    for (const GF::MVC::NotificationValue& body : {GF::MVC::NotificationValue(7), GF::MVC::NotificationValue("Car"),
                                                   GF::MVC::NotificationValue(std::vector<int>{1, 2})}) {
        sender.SendNotification(MSG::FollowObj, body);
        frames(1);
        EXPECT_EQ(control->followObj.get(), &car);
    }
    EXPECT_TRUE(log.contains("no scene object"));
    sender.SendNotification(MSG::FollowObj, &sender);  // a behaviour, not a scene object
    EXPECT_EQ(control->followObj.get(), &car);
    // A request with no body at all is different from a wrong one: it ends the following.
    sender.SendNotification(MSG::FollowObj);
    EXPECT_EQ(control->followObj.get(), nullptr);
}

}  // namespace
