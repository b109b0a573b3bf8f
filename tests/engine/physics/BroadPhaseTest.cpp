/*
 * Checks the physics world's triggers, contacts, raycasts and sphere overlaps against a plain
 * comparison of colliders two at a time, and checks that colliders standing still stop costing
 * comparisons. add() builds an object with a collider and a Recorder; during a step the Recorder
 * callbacks write into the fixture's Ledger, which the tests compare with bruteForce() or with
 * pairs written out by hand. The fixture's collider list, kept in start order, also fixes the
 * expected order of query results. A test that resets the engine must empty the ledger and the
 * list afterwards, not before, because tearing down the old scene can still report exits.
 */
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

using ColliderPair = std::pair<const Collider*, const Collider*>;  // (the side told, the other)

// Keeps the trigger overlaps its object is in, and the contacts begun in the last step.
struct Ledger {
    // A pair of recorded colliders stands here twice, once from either side. Enters add and exits
    // take away, so the set mirrors what overlaps now.
    std::set<ColliderPair> triggers;
    // Nothing takes entries out when a contact ends, so a test that wants the contacts of one step
    // must clear this before stepping.
    std::set<ColliderPair> contacts;
    int enters = 0;
};

// Turns callbacks into ledger entries and fails the test when an enter or exit comes out of turn.
// It must sit on the same object as its collider, and the ledger must be set before the first
// callback, as the pointer is used unchecked.
class Recorder : public Behaviour {
public:
    Ledger* ledger = nullptr;

    void onTriggerEnter(Collider& other) override
    {
        ++ledger->enters;
        // The second member is false if the pair was already there, so two enters without an exit
        // between them fail here.
        EXPECT_TRUE(ledger->triggers.insert({self(), &other}).second) << name() << " entered twice";
    }
    void onTriggerExit(Collider& other) override
    {
        // erase() returns the number of entries removed; 0 means an exit with no enter before it.
        EXPECT_EQ(ledger->triggers.erase({self(), &other}), 1u) << name() << " left what it never entered";
    }
    void onCollisionEnter(Collider& other) override { ledger->contacts.insert({self(), &other}); }

private:
    // Relies on one collider per object, which is why add() creates a new object for each.
    const Collider* self() const { return gameObject().getComponent<Collider>(); }
    std::string name() const { return gameObject().name(); }
};

class BroadPhaseTest : public testsupport::EngineTest {
protected:
    // Members of this class are destroyed before its base, so without the reset here the engine
    // would outlive the ledger that the recorders point to.
    ~BroadPhaseTest() override { engine.reset(); }  // its exits still reach the ledger

    PhysicsWorld& physics() { return engine->physics(); }

    // For a sphere, size is the diameter. For a box it is the width, with a fixed height of 1.5
    // and a depth of 0.6 times the size: size 1 gives 1 x 1.5 x 0.6, so the front face is 0.3 from
    // the centre. Later tests depend on these numbers.
    Collider& add(const std::string& name, Vector3 at, bool sphere, float size, bool trigger, GameObject* parent = nullptr)
    {
        GameObject& o = scene().createObject(name, parent);
        o.transform().setPosition(at);
        Collider* c;
        if (sphere) {
            c = &o.addComponent<SphereCollider>();
            static_cast<SphereCollider*>(c)->setRadius(size * 0.5f);
        } else {
            auto& box = o.addComponent<BoxCollider>();
            box.setSize({size, 1.5f, size * 0.6f});
            c = &box;
        }
        c->setTrigger(trigger);
        o.addComponent<Recorder>().ledger = &ledger;
        // Order matters: the query checks use the index in this list to settle ties and to order
        // results.
        colliders.push_back(c);
        return *c;
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i) physics().step(0.02f);
    }

    // What every pair of running colliders is, compared shape against shape.
    std::set<ColliderPair> bruteForce(bool trigger) const
    {
        std::set<ColliderPair> out;
        for (std::size_t i = 0; i < colliders.size(); ++i)
            for (std::size_t j = i + 1; j < colliders.size(); ++j) {
                const Collider* a = colliders[i];
                const Collider* b = colliders[j];
                if (!a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
                if (&a->gameObject() == &b->gameObject()) continue;
                const Body* ba = a->attachedBody();
                const Body* bb = b->attachedBody();
                // The null test is needed because two colliders without a body would otherwise
                // compare equal and be skipped, losing overlaps between still props.
                if (ba && ba == bb) continue;
                const bool isTrigger = a->isTrigger() || b->isTrigger();
                // A contact needs a running body on at least one side, whereas a trigger overlap
                // counts even between two still colliders.
                const bool moving = (ba && ba->isActiveAndEnabled()) || (bb && bb->isActiveAndEnabled());
                if (isTrigger != trigger || (!trigger && !moving)) continue;
                if (!a->worldShape().overlaps(b->worldShape())) continue;
                // Both orders go in, to match the two entries made by the recorders of either
                // side.
                out.insert({a, b});
                out.insert({b, a});
            }
        return out;
    }

    Ledger ledger;
    std::vector<Collider*> colliders;  // in the order they started running
};

// A yard of still props (some grouped under a parent), moving balls, a two-part body; now and
// then a prop is carried off, a group is moved or a part resized. Every step, the overlaps the
// world reports must be those found by comparing every pair, and queries must agree with a
// look at every collider.
TEST_F(BroadPhaseTest, RandomScenesMatchComparingEveryPair)
{
    for (unsigned seed : {1u, 2u, 3u, 7u, 42u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The reset comes first so that exits from the old scene still find their pairs in the
        // ledger; the list is then cleared because its pointers refer to destroyed colliders.
        resetEngine();
        ledger = {};
        colliders.clear();
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> place(-12.f, 12.f), size(0.5f, 3.f), speed(-4.f, 4.f), unit(0.f, 1.f);
        auto at = [&] { return Vector3{place(rng), 0.f, place(rng)}; };

        std::vector<GameObject*> groups;
        for (int g = 0; g < 3; ++g) {
            groups.push_back(&scene().createObject("group" + std::to_string(g)));
            groups.back()->transform().setPosition(at());
        }
        std::vector<Collider*> props;
        for (int i = 0; i < 45; ++i) {
            // Nine of the 45 props get a parent, three to each group: props 0, 15 and 30 go to
            // group 0, and prop 5 goes to group 2.
            GameObject* parent = i % 5 == 0 ? groups[static_cast<std::size_t>(i) % 3] : nullptr;
            props.push_back(&add("prop" + std::to_string(i), parent ? Vector3{place(rng) * 0.2f, 0, 1.f} : at(),
                                 i % 3 == 0, size(rng), unit(rng) < 0.3f, parent));
            props.back()->transform().setEulerAngles({0, place(rng) * 15.f, 0});
        }
        // Being in props, the ground can also be carried off or resized by the random changes
        // below.
        props.push_back(&add("ground", {0, -1.f, 0}, false, 60.f, true));  // one collider over all cells
        std::vector<Body*> bodies;
        for (int i = 0; i < 8; ++i) {
            Collider& ball = add("ball" + std::to_string(i), at(), true, size(rng), i % 4 == 0);
            bodies.push_back(&ball.gameObject().addComponent<Body>());
            bodies.back()->setVelocity({speed(rng), 0, speed(rng)});
        }
        GameObject& car = scene().createObject("car");
        car.transform().setPosition(at());
        bodies.push_back(&car.addComponent<Body>());
        bodies.back()->setVelocity({speed(rng), 0, speed(rng)});
        add("carFront", {0, 0, 1}, false, 1.5f, false, &car).transform().setLocalPosition({0, 0, 1});
        add("carBack", {0, 0, -1}, false, 1.5f, false, &car).transform().setLocalPosition({0, 0, -1});

        // Starts empty, so contacts found in the first step all count as begun.
        std::set<ColliderPair> contactsBefore;
        // Guards against a hollow pass: if nothing ever settled, the comparisons below would not
        // exercise settled colliders.
        bool settledSome = false;
        for (int step = 0; step < 240; ++step) {
            if (step % 60 == 59)
                for (Body* b : bodies) b->transform().setPosition(at());  // back into the yard
            if (unit(rng) < 0.08f) props[rng() % props.size()]->transform().setPosition(at());
            if (unit(rng) < 0.03f) groups[rng() % groups.size()]->transform().translate({1.5f, 0, -1.f});
            if (unit(rng) < 0.03f) {
                // The cast gives null for a sphere, in which case this draw changes nothing.
                if (auto* box = dynamic_cast<BoxCollider*>(props[rng() % props.size()])) box->setSize({4, 1.5f, 4});
            }
            ledger.contacts.clear();
            steps(1);
            settledSome = settledSome || physics().settledCount() > 0;

            ASSERT_EQ(ledger.triggers, bruteForce(true)) << "step " << step;
            const std::set<ColliderPair> contactsNow = bruteForce(false);
            std::set<ColliderPair> begun;
            // Contacts that stand now but did not after the previous step. set_difference needs
            // both ranges sorted alike, which two sets of the same type provide.
            std::set_difference(contactsNow.begin(), contactsNow.end(), contactsBefore.begin(), contactsBefore.end(),
                                std::inserter(begun, begun.end()));
            ASSERT_EQ(ledger.contacts, begun) << "step " << step;
            contactsBefore = contactsNow;

            // Queries between steps, after a prop was carried off without a step.
            if (step % 20 == 10) {
                // Done after contactsBefore was stored, so the effect on contacts is first judged
                // after the next step, while the queries below must see the move at once.
                props[rng() % props.size()]->transform().setPosition(at());
                for (int r = 0; r < 10; ++r) {
                    // Level rays, steep ones like a camera's, and straight down.
                    const float angle = place(rng);
                    // Of each three rays, the first is nearly level and starts at 0.2, the second
                    // falls 4 for each 1 along, and the third drops straight down. The last two
                    // start at height 5 and have a reach of at least 6, so a straight drop gets to
                    // -1 or lower, past the ground's top at -0.25 while the ground is in place.
                    const float down = r % 3 == 0 ? 0.05f : (r % 3 == 1 ? 4.f : 1.f);
                    const float level = r % 3 == 2 ? 0.f : 1.f;
                    const Vector3 from = at() + Vector3{0, r % 3 == 0 ? 0.2f : 5.f, 0};
                    const Ray ray{from, {level * std::cos(angle), -down * (r % 3 == 0 ? unit(rng) : 1.f), level * std::sin(angle)}};
                    const float reach = 6.f + 20.f * unit(rng);
                    std::vector<std::pair<float, std::size_t>> expected;
                    for (std::size_t k = 0; k < colliders.size(); ++k) {
                        // The shape is given a unit direction but the world gets the ray as built,
                        // so the distances agree only if the world measures in units of length and
                        // not in multiples of the direction.
                        const Vector3 dir = ray.direction / ray.direction.length();
                        if (auto t = colliders[k]->worldShape().raycast(ray.origin, dir, reach)) expected.push_back({*t, k});
                    }
                    // Sorts by distance, then by start index, so colliders struck at the same
                    // distance are expected in the order they started. Triggers are included, as
                    // nothing filters them out.
                    std::sort(expected.begin(), expected.end());
                    const std::vector<RaycastHit> all = physics().raycastAll(ray, reach);
                    ASSERT_EQ(all.size(), expected.size());
                    for (std::size_t k = 0; k < all.size(); ++k) {
                        EXPECT_EQ(all[k].collider, colliders[expected[k].second]);
                        EXPECT_FLOAT_EQ(all[k].distance, expected[k].first);
                    }
                    const std::optional<RaycastHit> first = physics().raycast(ray, reach);
                    ASSERT_EQ(first.has_value(), !expected.empty());
                    if (first) {
                        EXPECT_EQ(first->collider, colliders[expected.front().second]);
                    }

                    const Vector3 centre = at();
                    // Filled in start order and compared as a vector, so overlapSphere must match
                    // in order as well as in content.
                    std::vector<Collider*> touching;
                    const WorldShape probe = WorldShape::sphere(centre, 2.f);
                    for (Collider* c : colliders)
                        if (c->worldShape().overlaps(probe)) touching.push_back(c);
                    EXPECT_EQ(physics().overlapSphere(centre, 2.f), touching);
                }
            }
        }
        EXPECT_TRUE(settledSome) << "the still props should have settled";
    }
}

TEST_F(BroadPhaseTest, SettledCollidersAreNeverComparedAndTheirOverlapIsToldOnce)
{
    Collider& zone = add("zone", {0, 0, 0}, false, 2.f, true);
    Collider& shed = add("shed", {0.5f, 0, 0}, false, 2.f, false);
    // Ten to a row, 3 apart and 1 wide, so none touch: number 25 stands at x 25, z 6. The nearest,
    // at x 10, is well clear of the shed, which ends at 1.5.
    for (int i = 0; i < 60; ++i) add("far" + std::to_string(i), {10.f + 3.f * static_cast<float>(i % 10), 0, 3.f * static_cast<float>(i / 10)}, i % 2 == 0, 1.f, i % 3 == 0);
    steps(1);
    EXPECT_EQ(ledger.triggers, (std::set<ColliderPair>{{&zone, &shed}, {&shed, &zone}}));
    steps(PhysicsWorld::kSettleSteps + 100);
    EXPECT_EQ(ledger.enters, 2) << "one enter to each side, however long they stand";
    EXPECT_EQ(physics().settledCount(), colliders.size());
    // The first step did find an overlap, so zero here also requires a count that does not add up
    // over the whole run.
    EXPECT_EQ(physics().comparedPairs(), 0u);
    EXPECT_EQ(ledger.triggers.size(), 2u) << "the settled pair still stands";

    // A ball rolling by is compared with what it passes only.
    GameObject& ball = scene().createObject("ball");
    ball.transform().setPosition({-5, 0, 0});
    ball.addComponent<SphereCollider>();
    ball.addComponent<Body>().setVelocity({1, 0, 0});
    steps(1);
    EXPECT_LE(physics().comparedPairs(), 2u);
}

// A way of bringing the settled prop, which starts at x 0, across x 20 where the zone stands. A
// new entry must do the same, or the ray and trigger checks will fail.
struct Disturbance {
    const char* what;
    std::function<void(GameObject& prop, GameObject& holder, GameObject& other)> apply;
};

// A settled prop that is moved in any way is seen where it now is, by the next step and by
// queries before it.
TEST_F(BroadPhaseTest, MovingASettledColliderIsPickedUp)
{
    const std::vector<Disturbance> cases = {
        {"its own position", [](GameObject& prop, GameObject&, GameObject&) { prop.transform().setPosition({20, 0, 0}); }},
        {"its parent's position", [](GameObject&, GameObject& holder, GameObject&) { holder.transform().translate({20, 0, 0}); }},
        {"a new parent", [](GameObject& prop, GameObject&, GameObject& other) { prop.setParent(&other, false); }},
        {"its size", [](GameObject& prop, GameObject&, GameObject&) { prop.getComponent<BoxCollider>()->setSize({45, 1, 1}); }},
        {"its parent's scale", [](GameObject&, GameObject& holder, GameObject&) { holder.transform().setLocalScale({45, 1, 1}); }},
        {"its grandparent's position", [](GameObject&, GameObject& holder, GameObject&) { holder.parent()->transform().setLocalPosition({20, 0, 0}); }},
        {"a new parent of its parent", [](GameObject&, GameObject& holder, GameObject& other) { holder.setParent(&other, false); }},
    };
    for (const Disturbance& c : cases) {
        SCOPED_TRACE(c.what);
        resetEngine();
        ledger = {};
        colliders.clear();
        GameObject& base = scene().createObject("base");
        GameObject& holder = scene().createObject("holder", &base);
        GameObject& other = scene().createObject("other");
        other.transform().setPosition({20, 0, 0});
        // Added before the zone on purpose of the ray check: when moved to x 20 both front faces
        // lie at z -0.3, a tie at distance 4.7 that goes to the collider started first. Widened to
        // 45, the prop spans -22.5 to 22.5 and so reaches x 20 without moving.
        Collider& prop = add("prop", {0, 0, 0}, false, 1.f, false, &holder);
        Collider& zone = add("zone", {20, 0, 0}, false, 1.f, true);
        steps(PhysicsWorld::kSettleSteps + 5);
        ASSERT_EQ(physics().settledCount(), 2u);
        // Shows that the ray finds the zone while the prop is away, so a later hit on the prop can
        // come only from the change.
        const auto before = physics().raycast({{20, 0.25f, -5}, {0, 0, 1}}, 10.f);
        ASSERT_TRUE(before.has_value());
        ASSERT_EQ(before->collider, &zone);

        c.apply(prop.gameObject(), holder, other);
        const auto hit = physics().raycast({{20, 0.25f, -5}, {0, 0, 1}}, 10.f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, &prop) << "a query sees it at once";
        steps(1);
        EXPECT_EQ(ledger.triggers, (std::set<ColliderPair>{{&zone, &prop}, {&prop, &zone}}));
    }
}

}  // namespace

namespace {

// Moved under a body and resized in one go, a settled prop becomes part of that body: it
// never pairs with the body's other parts.
TEST_F(BroadPhaseTest, AColliderMovedUnderABodyBelongsToIt)
{
    GameObject& car = scene().createObject("car");
    car.addComponent<Body>();
    Collider& sensor = add("sensor", {0, 0, 0}, false, 1.f, true, &car);
    Collider& prop = add("prop", {10, 0, 0}, false, 1.f, false);
    // Covers z 0.2 to 0.8 while the sensor covers -0.3 to 0.3, so the two overlap from the start.
    Collider& zone = add("zone", {0, 0, 0.5f}, false, 1.f, true);
    steps(PhysicsWorld::kSettleSteps + 5);
    ASSERT_EQ(physics().settledCount(), 2u) << "the prop and the zone; the sensor is part of a body";
    ASSERT_EQ(ledger.triggers, (std::set<ColliderPair>{{&zone, &sensor}, {&sensor, &zone}}));

    prop.gameObject().setParent(&car, false);
    prop.transform().setLocalPosition({0, 0, 0});
    // The prop now encloses the sensor's width and depth. As the sensor is a trigger, a pair
    // wrongly made between them would show in the ledger.
    static_cast<BoxCollider&>(prop).setSize({1.2f, 1.5f, 1.2f});
    steps(1);
    EXPECT_EQ(ledger.triggers,
              (std::set<ColliderPair>{{&zone, &sensor}, {&sensor, &zone}, {&zone, &prop}, {&prop, &zone}}))
        << "with the zone, never with the sensor";
}

}  // namespace
