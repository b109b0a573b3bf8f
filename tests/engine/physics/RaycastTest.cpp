/*
 * Casts rays and overlap queries against boxes and spheres in a scene and checks what is met, how
 * far away and in what order. No test steps the physics: objects are placed, turned, scaled or
 * switched off and queried straight away, so the answers must follow their present state. Two
 * tests share the row of targets from lineUp() and look at it from different origins and through
 * different masks. A mask has bit n set for layer n.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class RaycastTest : public testsupport::EngineTest {
protected:
    PhysicsWorld& physics() { return engine->physics(); }

    GameObject& box(const std::string& name, Vector3 at, Vector3 size, int layer = 0)
    {
        GameObject& o = scene().createObject(name);
        o.transform().setPosition(at);
        o.setLayer(layer);
        // The size is the full edge length, so a box of size 2 at z = 10 has its front face at z =
        // 9.
        o.addComponent<BoxCollider>().setSize(size);
        return o;
    }
    GameObject& sphere(const std::string& name, Vector3 at, float radius, int layer = 0)
    {
        GameObject& o = scene().createObject(name);
        o.transform().setPosition(at);
        o.setLayer(layer);
        o.addComponent<SphereCollider>().setRadius(radius);
        return o;
    }

    // Three targets on the z axis: a box, a sphere on layer 8, a box on layer 12.
    void lineUp()
    {
        // The front surfaces lie at z = 9, 19 and 29 and each target is 2 deep; the expected
        // distances follow from these numbers.
        box("near", {0, 0, 10}, {2, 2, 2});
        sphere("middle", {0, 0, 20}, 1.f, 8);
        box("far", {0, 0, 30}, {2, 2, 2}, 12);
    }
};

struct RayCase {
    const char* what;
    Vector3 origin;
    Vector3 direction;
    // The limit is inclusive: a surface at 9 is hit with length 9 and missed with 8.9.
    float maxDistance;
    LayerMask mask;
    const char* expected;  // null: no hit
    // Measured in world units whatever the length of the direction. Read only for rows that expect
    // a hit.
    float distance;
};

TEST_F(RaycastTest, NearestHitHonoursMaskLengthAndOrigin)
{
    lineUp();
    const float inf = PhysicsWorld::kInfinity;
    // An origin inside a shape skips that shape: from z = 10, within the near box, the first hit
    // is the sphere at 19, a distance of 9. An origin exactly on the face at z = 9 still counts as
    // outside and hits at 0. A ray at y = 1.5 passes all three targets, which reach only y = 1.
    // Zero, NaN and infinite input must give no hit.
    const RayCase cases[] = {
        {"nearest of all", {0, 0, 0}, {0, 0, 1}, inf, kAllLayers, "near", 9.f},
        {"direction need not be unit", {0, 0, 0}, {0, 0, 5}, inf, kAllLayers, "near", 9.f},
        {"mask skips the blocker in front", {0, 0, 0}, {0, 0, 1}, inf, 1u << 8, "middle", 19.f},
        {"mask of two layers takes the nearer", {0, 0, 0}, {0, 0, 1}, inf, (1u << 8) | (1u << 12), "middle", 19.f},
        {"far layer alone", {0, 0, 0}, {0, 0, 1}, inf, 1u << 12, "far", 29.f},
        {"empty mask", {0, 0, 0}, {0, 0, 1}, inf, 0u, nullptr, 0.f},
        {"length ends before the surface", {0, 0, 0}, {0, 0, 1}, 8.9f, kAllLayers, nullptr, 0.f},
        {"length reaching the surface", {0, 0, 0}, {0, 0, 1}, 9.f, kAllLayers, "near", 9.f},
        {"negative length", {0, 0, 0}, {0, 0, 1}, -1.f, kAllLayers, nullptr, 0.f},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, inf, kAllLayers, nullptr, 0.f},
        {"NaN direction", {0, 0, 0}, {0, std::nanf(""), 1}, inf, kAllLayers, nullptr, 0.f},
        {"endless direction", {0, 0, 0}, {0, 0, inf}, inf, kAllLayers, nullptr, 0.f},
        {"NaN length", {0, 0, 0}, {0, 0, 1}, std::nanf(""), kAllLayers, nullptr, 0.f},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, inf, kAllLayers, nullptr, 0.f},
        {"passing beside", {0, 1.5f, 0}, {0, 0, 1}, inf, kAllLayers, nullptr, 0.f},
        {"from inside the box: not that box", {0, 0, 10}, {0, 0, 1}, inf, kAllLayers, "middle", 9.f},
        {"from inside the sphere: not that sphere", {0, 0, 20}, {0, 0, 1}, inf, kAllLayers, "far", 9.f},
        {"from inside, backwards", {0, 0, 20}, {0, 0, -1}, inf, kAllLayers, "near", 9.f},
        {"from on the surface, going in", {0, 0, 9}, {0, 0, 1}, inf, kAllLayers, "near", 0.f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = physics().raycast({c.origin, c.direction}, c.maxDistance, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            // The optional is empty here, so the checks below must not touch it.
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object->name(), c.expected);
        EXPECT_EQ(&hit->collider->gameObject(), hit->object);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        // Normalized because a row may pass a longer direction: 9 along {0, 0, 5} has to end at z
        // = 9, not at 45.
        const Vector3 expectedPoint = c.origin + c.direction.normalized() * c.distance;
        EXPECT_NEAR(Vector3::distance(hit->point, expectedPoint), 0.f, 1e-4f);
    }
}

TEST_F(RaycastTest, AllHitsComeNearestFirst)
{
    lineUp();
    // Writes each hit as name@distance. Adding 0.5 before the cast rounds to the nearest whole
    // number, so 8.9999 still reads as 9.
    auto names = [&](Vector3 origin, LayerMask mask) {
        std::vector<std::string> out;
        for (const RaycastHit& h : physics().raycastAll({origin, {0, 0, 1}}, PhysicsWorld::kInfinity, mask))
            out.push_back(h.object->name() + "@" + std::to_string(static_cast<int>(h.distance + 0.5f)));
        return out;
    };
    EXPECT_EQ(names({0, 0, 0}, kAllLayers), (std::vector<std::string>{"near@9", "middle@19", "far@29"}));
    // The origin is inside the near box, which is left out here just as in raycast(); the others
    // are at 19 - 10 and 29 - 10.
    EXPECT_EQ(names({0, 0, 10}, kAllLayers), (std::vector<std::string>{"middle@9", "far@19"}));
    EXPECT_EQ(names({0, 0, 0}, ~(1u << 8)), (std::vector<std::string>{"near@9", "far@29"}));
}

TEST_F(RaycastTest, BoxesTurnAndScaleWithTheirObject)
{
    // A thin wall 4 long along x: turned a quarter about y it stands along z instead.
    GameObject& parent = scene().createObject("parent");
    parent.transform().setEulerAngles({0, 90, 0});
    GameObject& wall = scene().createObject("wall", &parent);
    wall.addComponent<BoxCollider>().setSize({4, 1, 0.2f});
    // Runs at z = 1.5, which only a wall reaching that far along z can meet.
    const Ray acrossX{{-10, 0, 1.5f}, {1, 0, 0}};
    auto hit = physics().raycast(acrossX);
    ASSERT_TRUE(hit.has_value());
    // Turned, the wall is 0.2 thick along x, so its face is at -0.1, which is 9.9 from the start
    // at -10.
    EXPECT_NEAR(hit->distance, 9.9f, 1e-4f);

    parent.transform().setEulerAngles({0, 0, 0});
    EXPECT_FALSE(physics().raycast(acrossX).has_value()) << "unturned, the wall spans z in [-0.1, 0.1]";

    // The parent's scale stretches the child's 0.2 to 4 along z. Along x the wall is 4 long and
    // starts at -2, hence the distance of 8 below.
    parent.transform().setLocalScale({1, 1, 20});  // now z in [-2, 2]
    hit = physics().raycast(acrossX);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 8.f, 1e-4f);

    GameObject& ball = sphere("ball", {0, 0, 50}, 0.5f);
    ball.transform().setLocalScale({1, 3, 1});  // radius grows with the largest axis
    hit = physics().raycast({{0, 0, 40}, {0, 0, 1}});
    ASSERT_TRUE(hit.has_value());
    // The radius is 0.5 * 3 = 1.5 although z itself is not scaled, so the surface is at 48.5, seen
    // from 40.
    EXPECT_NEAR(hit->distance, 8.5f, 1e-4f);
}

TEST_F(RaycastTest, OnlyRunningCollidersAreMet)
{
    GameObject& a = box("a", {0, 0, 5}, {1, 1, 1});
    GameObject& b = box("b", {0, 0, 10}, {1, 1, 1});
    GameObject& c = box("c", {0, 0, 15}, {1, 1, 1});
    c.getComponent<BoxCollider>()->setTrigger(true);
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    // Casts anew on each call, so every check sees the state left by the line before it.
    auto first = [&] {
        auto hit = physics().raycast(forward);
        return hit ? hit->object->name() : std::string("none");
    };
    EXPECT_EQ(first(), "a");
    a.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(first(), "b");
    b.setActive(false);
    EXPECT_EQ(first(), "c") << "triggers are met too";
    scene().destroyImmediate(c);
    EXPECT_EQ(first(), "none");
    // Only b comes back: a still has its collider disabled, and c is destroyed.
    b.setActive(true);
    EXPECT_EQ(first(), "b");
}

TEST_F(RaycastTest, OverlapQueriesFindTouchingColliders)
{
    box("box", {0, 0, 0}, {2, 2, 2});
    sphere("ball", {5, 0, 0}, 1.f, 3);
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name());
        return out;
    };
    // The sphere spans x from 1 to 4 and just touches the box's face at 1 and the ball's surface
    // at 4, so touching counts as overlap.
    EXPECT_EQ(names(physics().overlapSphere({2.5f, 0, 0}, 1.5f)), (std::vector<std::string>{"box", "ball"}));
    EXPECT_EQ(names(physics().overlapSphere({2.5f, 0, 0}, 1.5f, 1u << 3)), (std::vector<std::string>{"ball"}));
    EXPECT_TRUE(physics().overlapSphere({2.5f, 0, 0}, 0.4f).empty());
    // A box turned 45 degrees reaches 1.41 along x from its centre.
    EXPECT_EQ(names(physics().overlapBox({2.35f, 0, 0}, {1, 1, 1}, Quaternion::euler({0, 45, 0}))),
              (std::vector<std::string>{"box"}));
    // The {1, 1, 1} here are half extents, unlike setSize(). Unturned, this box starts at x = 1.45
    // and misses the face at 1, while the turned one above starts at 2.35 - 1.41 = 0.94 and meets
    // it.
    EXPECT_TRUE(physics().overlapBox({2.45f, 0, 0}, {1, 1, 1}).empty());
}

}  // namespace
