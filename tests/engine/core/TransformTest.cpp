/*
 * Checks that the world values a Transform keeps between reads stay right when something in its
 * parent chain changes. The fixture works out the same placement afresh from local position,
 * rotation and scale, walking up the parents without storing anything, and the tests compare the
 * two. They also watch changeCount, which must move when the object or one of its ancestors
 * changes and stay put when a sibling or a descendant does.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TransformTest : public testsupport::EngineTest {
protected:
    // World placement worked out from the local values alone, through every parent, each time.
    static Vector3 referencePoint(const GameObject& o, Vector3 local)
    {
        const Transform& t = o.transform();
        // Scale first, then turn, then move; the result is a point in the parent's space, and the
        // recursion repeats this up to the root. With scale 2, no turn and position {0, 0, 1}, the
        // point {1, 2, 3} becomes {2, 4, 7}.
        const Vector3 inParent = t.localPosition() + t.localRotation() * Vector3::scale(t.localScale(), local);
        return o.parent() ? referencePoint(*o.parent(), inParent) : inParent;
    }
    static Quaternion referenceRotation(const GameObject& o)
    {
        const Quaternion r = o.transform().localRotation();
        // The parent's rotation goes on the left so that the object's own turn is applied first;
        // turns about different axes give another result when swapped.
        return o.parent() ? referenceRotation(*o.parent()) * r : r;
    }

    // The two sides reach a value by different float arithmetic, so they are compared per axis
    // with a small tolerance.
    static void expectNear(Vector3 got, Vector3 want, const std::string& what)
    {
        EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
        EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
    }
    // Reads world position, point conversion both ways, rotation and forward. These reads also
    // make the transform keep its values, which is why tests call it before a change as well as
    // after.
    static void expectPlacedRight(const GameObject& o)
    {
        const Transform& t = o.transform();
        const std::string name = o.name();
        expectNear(t.position(), referencePoint(o, {}), name + " position");
        expectNear(t.transformPoint({1, 2, 3}), referencePoint(o, {1, 2, 3}), name + " point");
        // Sends a point out to world space by the reference and expects the transform to bring it
        // back. This needs a chain with no zero scale.
        expectNear(t.inverseTransformPoint(referencePoint(o, {-2, 0.5f, 4})), {-2, 0.5f, 4}, name + " inverse");
        const Quaternion q = t.rotation(), r = referenceRotation(o);
        // q and -q are the same rotation, so the sign of the dot product is dropped; for unit
        // quaternions 1 means equal.
        EXPECT_NEAR(std::fabs(q.x * r.x + q.y * r.y + q.z * r.z + q.w * r.w), 1.f, 1e-5f) << name << " rotation";
        expectNear(t.forward(), r * Vector3::forward(), name + " forward");
    }
};

// Each change is made after every world value of the chain was read (and so kept); the
// values read next must be those of the changed chain, on every level below the change.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem)
{
    struct Change {
        const char* what;
        std::function<void(GameObject& root, GameObject& parent, GameObject& child, GameObject& other)> apply;
    };
    // The steps run in this order on one tree and are not undone. Moving "that new parent" affects
    // the grandchild only because the step before hung the parent under other, and the step after
    // it takes the parent back.
    const std::vector<Change> changes = {
        {"the root moves", [](GameObject& r, GameObject&, GameObject&, GameObject&) { r.transform().setPosition({5, -1, 2}); }},
        {"the root turns", [](GameObject& r, GameObject&, GameObject&, GameObject&) { r.transform().setLocalEulerAngles({0, 30, 10}); }},
        {"the root is scaled", [](GameObject& r, GameObject&, GameObject&, GameObject&) { r.transform().setLocalScale({2, 1, 3}); }},
        {"the parent turns by a quaternion", [](GameObject&, GameObject& p, GameObject&, GameObject&) { p.transform().setLocalRotation(Quaternion::euler({45, 0, 0})); }},
        {"the parent is set in world space", [](GameObject&, GameObject& p, GameObject&, GameObject&) { p.transform().setPosition({-3, 4, 1}); }},
        {"the child moves in world space", [](GameObject&, GameObject&, GameObject& c, GameObject&) { c.transform().translate({1, 1, 1}); }},
        {"the parent gets a new parent, keeping local values", [](GameObject&, GameObject& p, GameObject&, GameObject& o) { p.setParent(&o, false); }},
        {"that new parent moves", [](GameObject&, GameObject&, GameObject&, GameObject& o) { o.transform().setLocalPosition({0, 9, 0}); }},
        {"the parent goes back, keeping world values", [](GameObject& r, GameObject& p, GameObject&, GameObject&) { p.setParent(&r, true); }},
        {"the parent becomes a root", [](GameObject&, GameObject& p, GameObject&, GameObject&) { p.setParent(nullptr, false); }},
        {"two writes between reads", [](GameObject&, GameObject& p, GameObject&, GameObject&) {
             // The scale is written before anything has read the result of the turn, so both
             // writes have to show in the next read.
             p.transform().rotate({0, 15, 0});
             p.transform().setLocalScale({0.5f, 2, 1});
         }},
    };
    GameObject& root = scene().createObject("root");
    GameObject& parent = scene().createObject("parent", &root);
    GameObject& child = scene().createObject("child", &parent);
    GameObject& grandchild = scene().createObject("grandchild", &child);
    GameObject& other = scene().createObject("other");
    // Turns and uneven scales sit on several levels, so applying them in the wrong order gives
    // visibly different positions.
    root.transform().setLocalPosition({1, 2, 3});
    root.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    parent.transform().setLocalPosition({0, 0, 1});
    child.transform().setLocalEulerAngles({10, 20, 30});
    child.transform().setLocalScale({1, 3, 1});
    grandchild.transform().setLocalPosition({1, 0, 0});
    other.transform().setLocalEulerAngles({0, 0, 90});
    other.transform().setLocalScale({1, 2, 1});
    // The order matters: counts[3] below is the grandchild's.
    const std::vector<GameObject*> all = {&root, &parent, &child, &grandchild, &other};
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        for (GameObject* o : all) expectPlacedRight(*o);
        std::vector<uint32_t> counts;
        for (GameObject* o : all) counts.push_back(o->transform().changeCount());
        c.apply(root, parent, child, other);
        for (GameObject* o : all) expectPlacedRight(*o);
        // Each step changes the grandchild itself or, as here, something above it, so its count
        // must differ every time. By how much is left open.
        EXPECT_NE(grandchild.transform().changeCount(), counts[3]);
    }
}

// The tree has two branches, root > a > leaf and root > b, so changes beside, below and above an
// object can be told apart.
TEST_F(TransformTest, ChangeCountMovesOnlyWithTheChainAbove)
{
    GameObject& root = scene().createObject("root");
    GameObject& a = scene().createObject("a", &root);
    GameObject& b = scene().createObject("b", &root);
    GameObject& leaf = scene().createObject("leaf", &a);
    const uint32_t leafCount = leaf.transform().changeCount();
    const uint32_t rootCount = root.transform().changeCount();
    b.transform().setLocalPosition({4, 0, 0});
    // The value is dropped; the read gives a transform that refreshes on demand the chance to move
    // its count, which a sibling's change must not cause.
    leaf.transform().position();
    EXPECT_EQ(leaf.transform().changeCount(), leafCount) << "a sibling's branch moved";
    leaf.transform().setLocalPosition({1, 0, 0});
    EXPECT_EQ(root.transform().changeCount(), rootCount) << "a descendant moved";
    EXPECT_NE(leaf.transform().changeCount(), leafCount);
    const uint32_t before = leaf.transform().changeCount();
    // The leaf's world position stays the same, but a's local position becomes {-4, 0, 0} to make
    // up for b at x = 4. The count has to move even though the outcome looks unchanged.
    a.setParent(&b, true);
    EXPECT_NE(leaf.transform().changeCount(), before) << "a new parent up the chain counts, even keeping world values";
}

// Setting world values under a turned, unevenly scaled parent gives them back, and the
// children follow.
TEST_F(TransformTest, WorldValuesSetUnderATurnedScaledParentReadBack)
{
    GameObject& p = scene().createObject("p");
    p.transform().setLocalPosition({3, 0, -2});
    p.transform().setLocalEulerAngles({0, 45, 0});
    p.transform().setLocalScale({2, 1, 0.5f});
    GameObject& c = scene().createObject("c", &p);
    GameObject& g = scene().createObject("g", &c);
    g.transform().setLocalPosition({0, 0, 1});
    // Fills the kept values of g and what lies above it, so that the writes to c below have
    // something to make out of date.
    expectPlacedRight(g);

    c.transform().setPosition({7, 1, 5});
    expectNear(c.transform().position(), {7, 1, 5}, "position read back");
    // A world rotation: under a parent turned 45 degrees about y, reading back 10 means that c's
    // local turn is -35.
    const Quaternion want = Quaternion::euler({0, 10, 0});
    c.transform().setRotation(want);
    const Quaternion got = c.transform().rotation();
    EXPECT_NEAR(std::fabs(got.x * want.x + got.y * want.y + got.z * want.z + got.w * want.w), 1.f, 1e-5f);
    expectPlacedRight(c);
    expectPlacedRight(g);

    // A flat parent: its own axis reads 0 back, as before caching.
    p.transform().setLocalScale({2, 0, 0.5f});
    // The point lies 8 above p's position, along the axis whose scale is 0. Plain division would
    // give 8 / 0, which is infinite, so an exact 0 is expected instead.
    EXPECT_EQ(p.transform().inverseTransformPoint({3, 8, -2}).y, 0.f);
}

}  // namespace
