/*
 * Steps the physics world by hand and checks which trigger and contact callbacks the colliders
 * get, and in what order. Objects built by boxAt() carry a Listener that appends each callback as
 * text to the shared g_events. A test moves or ends something, steps, and compares what take()
 * hands over, which also empties the log for the next check. A changed position is noticed at the
 * next step, while disabling or destroying a collider must report its exits at once. The last test
 * leaves the log aside and checks how a Body moves its object.
 */
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the listeners of all objects, so the order in which two objects are told is part of
// what the tests compare.
std::vector<std::string> g_events;

// Logs "<object> <event> <other object>" for every physics callback it hears.
class Listener : public Behaviour {
public:
    std::function<void(Collider&)> onEnter;

    void onTriggerEnter(Collider& other) override
    {
        // Logged before the handler runs, because the handler may destroy the other object and
        // note() still has to read its name.
        note("enter", other);
        if (onEnter) onEnter(other);
    }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    void onCollisionEnter(Collider& other) override { note("contact", other); }

private:
    void note(const char* what, Collider& other)
    {
        g_events.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

class PhysicsEventsTest : public testsupport::EngineTest {
protected:
    // gtest builds a new fixture for each test, so whatever an earlier test left in the global log
    // is gone.
    PhysicsEventsTest() { g_events.clear(); }

    // Builds a unit cube around `at`, so two unturned ones overlap along x when their centres are
    // less than 1 apart. It adds no Body; tests that need velocity or contacts add their own.
    GameObject& boxAt(const std::string& name, Vector3 at, bool trigger, GameObject* parent = nullptr)
    {
        GameObject& o = scene().createObject(name, parent);
        o.transform().setPosition(at);
        auto& box = o.addComponent<BoxCollider>();
        box.setSize({1, 1, 1});
        box.setTrigger(trigger);
        o.addComponent<Listener>();
        return o;
    }
    std::vector<std::string> take()
    {
        auto out = std::move(g_events);
        // A moved-from vector is valid but its content is unspecified, so this clear is what
        // guarantees an empty log.
        g_events.clear();
        return out;
    }
    void steps(int n)
    {
        // Steps physics alone, without running a frame. The velocity sums in the tests rest on
        // 0.02 s: 10 units per second make 0.2 per step.
        for (int i = 0; i < n; ++i) engine->physics().step(0.02f);
    }
};

using Events = std::vector<std::string>;

TEST_F(PhysicsEventsTest, TriggerEnterOncePerOverlapAndExitOnSeparation)
{
    GameObject& zone = boxAt("zone", {0, 0, 0}, true);
    GameObject& car = boxAt("car", {5, 0, 0}, false);
    steps(2);
    EXPECT_TRUE(take().empty());

    car.transform().setPosition({0.5f, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (Events{"zone enter car", "car enter zone"}));
    // Jumps past the zone's centre, but the boxes overlap at the steps on both sides of the jump,
    // so the pair lasts.
    car.transform().setPosition({-0.5f, 0, 0});
    steps(5);
    EXPECT_TRUE(take().empty()) << "still inside: no second enter";

    car.transform().setPosition({-5, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (Events{"zone exit car", "car exit zone"}));
    steps(2);
    EXPECT_TRUE(take().empty());

    car.transform().setPosition({0, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (Events{"zone enter car", "car enter zone"})) << "a new overlap enters again";
    (void)zone;
}

// Every way a collider can stop running ends its overlaps at once; only the survivor hears.
struct LeaveCase {
    const char* what;
    bool zoneLeaves;  // else the car leaves
    // Receives the object that leaves, zone or car as zoneLeaves picks. The scene is there for the
    // cases that destroy.
    std::function<void(Scene&, GameObject&)> leave;
};

TEST_F(PhysicsEventsTest, ColliderThatStopsRunningEndsItsOverlapsForTheSurvivor)
{
    const LeaveCase cases[] = {
        {"car collider disabled", false, [](Scene&, GameObject& o) { o.getComponent<BoxCollider>()->setEnabled(false); }},
        {"car deactivated", false, [](Scene&, GameObject& o) { o.setActive(false); }},
        {"car destroyed at once", false, [](Scene& s, GameObject& o) { s.destroyImmediate(o); }},
        {"zone collider disabled", true, [](Scene&, GameObject& o) { o.getComponent<BoxCollider>()->setEnabled(false); }},
        {"zone's parent deactivated", true, [](Scene&, GameObject& o) { o.parent()->setActive(false); }},
        {"zone destroyed at once", true, [](Scene& s, GameObject& o) { s.destroyImmediate(o); }},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The zone hangs under a parent so that one case can switch it off from above.
        GameObject& holder = scene().createObject("holder");
        GameObject& zone = boxAt("zone", {0, 0, 0}, true, &holder);
        GameObject& car = boxAt("car", {0, 0, 0}, false);
        // Tests false once the car is destroyed, which the clean-up below relies on; the plain
        // reference could not tell.
        const Ref<GameObject> carRef(car);
        steps(1);
        ASSERT_EQ(take().size(), 2u);

        // No step follows before the log is read, so the exit has to be reported from within this
        // call.
        c.leave(scene(), c.zoneLeaves ? zone : car);
        EXPECT_EQ(take(), (Events{c.zoneLeaves ? "car exit zone" : "zone exit car"}));
        steps(3);
        EXPECT_TRUE(take().empty()) << "no second exit";
        // The cases share one scene, so both objects must go: a car left at the origin would
        // overlap the next case's zone.
        scene().destroyImmediate(holder);
        if (carRef) scene().destroyImmediate(*carRef);
        take();
    }
}

TEST_F(PhysicsEventsTest, DestroyAtEndOfFrameExitsDuringThatFrame)
{
    boxAt("zone", {0, 0, 0}, true);
    GameObject& car = boxAt("car", {0, 0, 0}, false);
    // Whole frames rather than steps(), since the queued destroy is carried out at the end of a
    // frame.
    frames(1);
    ASSERT_EQ(take().size(), 2u);
    scene().destroy(car);
    EXPECT_TRUE(take().empty()) << "the car runs until the end of the frame";
    frames(1);
    EXPECT_EQ(take(), (Events{"zone exit car"}));
}

TEST_F(PhysicsEventsTest, ContactEnterNeedsTwoSolidsAndABody)
{
    // A kinematic body driven by velocity runs into a static wall.
    GameObject& wall = boxAt("wall", {3.1f, 0, 0}, false);
    GameObject& car = boxAt("car", {0, 0, 0}, false);
    Body& body = car.addComponent<Body>();
    body.setKinematic(true);
    body.setVelocity({10, 0, 0});  // 0.2 per step: touches in the 11th
    // The faces meet when the car reaches x = 2.1. Ten steps bring it to 2.0, a gap of 0.1; the
    // eleventh brings it to 2.2.
    steps(10);
    EXPECT_TRUE(take().empty());
    steps(1);
    EXPECT_EQ(take(), (Events{"wall contact car", "car contact wall"}));
    steps(3);
    EXPECT_TRUE(take().empty()) << "touching on: no second contact";

    // Without velocity the car stays where it is put. The step at x = 0 lets the physics world see
    // the two apart; without it the touch at x = 3 would count as the old one going on.
    body.setVelocity({});
    car.transform().setPosition({0, 0, 0});
    steps(1);
    car.transform().setPosition({3, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (Events{"wall contact car", "car contact wall"})) << "touching again is a new contact";

    body.setEnabled(false);
    car.transform().setPosition({0, 0, 0});
    steps(1);
    car.transform().setPosition({3, 0, 0});
    steps(1);
    EXPECT_TRUE(take().empty()) << "two solids without a running body never report";
    (void)wall;
}

TEST_F(PhysicsEventsTest, PartsOfOneBodyOrObjectNeverPair)
{
    GameObject& car = boxAt("car", {0, 0, 0}, false);
    car.addComponent<Body>();
    boxAt("F_Wheel", {0.4f, 0, 0}, false, &car);
    boxAt("sensor", {-0.4f, 0, 0}, true, &car);
    auto& inner = car.addComponent<SphereCollider>();  // a second shape on the same object
    inner.setTrigger(true);
    inner.setCenter({-0.3f, 0, 0});
    inner.setRadius(0.2f);
    steps(3);
    EXPECT_TRUE(take().empty());

    // Spans x from 0.4 to 1.4, so it meets the car's box (up to 0.5) and F_Wheel (up to 0.9) but
    // neither the sensor (up to 0.1) nor the sphere (up to -0.1). Two pairs give four entries, and
    // in each the object created first is told first.
    boxAt("goal", {0.9f, 0, 0}, true);
    steps(1);
    EXPECT_EQ(take(), (Events{"car enter goal", "goal enter car", "F_Wheel enter goal", "goal enter F_Wheel"}));
}

TEST_F(PhysicsEventsTest, HandlerMayEndThePairItIsToldOf)
{
    // A goal that switches its shape off when entered (it fires once), and a zone whose
    // handler removes the visitor at once.
    GameObject& goal = boxAt("goal", {0, 0, 0}, true);
    goal.getComponent<Listener>()->onEnter = [&](Collider&) { goal.getComponent<BoxCollider>()->setEnabled(false); };
    GameObject& pit = boxAt("pit", {10, 0, 0}, true);
    pit.getComponent<Listener>()->onEnter = [&](Collider& other) { scene().destroyImmediate(other.gameObject()); };

    GameObject& car = boxAt("car", {0, 0, 0}, false);
    steps(1);
    EXPECT_EQ(take(), (Events{"goal enter car"})) << "the car, told after the goal, hears neither enter nor exit";
    steps(2);
    EXPECT_TRUE(take().empty());

    // The goal's shape is already off, so leaving it logs nothing.
    car.transform().setPosition({10, 0, 0});
    // The pit's handler destroys the car inside this step, so the `car` reference must not be used
    // after it.
    steps(1);
    EXPECT_EQ(take(), (Events{"pit enter car", "pit exit car"})) << "told of the enter, the pit hears the car go";
    steps(1);
    EXPECT_TRUE(take().empty());
}

TEST_F(PhysicsEventsTest, BodyMovesByVelocityAndTurnsByAngularVelocity)
{
    GameObject& o = scene().createObject("walker");
    Body& body = o.addComponent<Body>();
    body.setVelocity({0, 0, 2});
    body.setAngularVelocity({0, 90, 0});
    engine->run(1.f);  // 50 physics steps of 0.02 s
    // Two units per second for one second. The object turns on the way and still ends on the z
    // axis, so the velocity is in world space and does not follow its heading.
    EXPECT_NEAR(Vector3::distance(o.transform().position(), {0, 0, 2}), 0.f, 1e-3f);
    EXPECT_NEAR(Vector3::distance(o.transform().forward(), Vector3::right()), 0.f, 1e-3f) << "a quarter turn";

    body.setEnabled(false);
    engine->run(1.f);
    EXPECT_NEAR(o.transform().position().z, 2.f, 1e-3f) << "a disabled body stays put";
}

}  // namespace
