/*
 * Checks how objects are found in the scene tree and how the tree behaves when it is rearranged.
 * Lookups go by path, tag and component type; the other tests cover sibling order, reparenting,
 * world transforms and removal. Expected orders are written out in full, so a query that finds the
 * right objects in the wrong order fails as well.
 */
#include "engine/core/Behaviour.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using engine::Behaviour;
using engine::GameObject;
using engine::Vector3;

namespace {

struct Marker : Behaviour {};
// Never attached to an object, so a search for it has to come back null.
struct Other : Behaviour {};

class SceneQueryTest : public testsupport::EngineTest {};

TEST_F(SceneQueryTest, FindsByPathTagAndTypeInHierarchyOrder)
{
    GameObject& root = scene().createObject("root");
    GameObject& a = scene().createObject("a", &root);
    GameObject& b = scene().createObject("b", &a);
    GameObject& hidden = scene().createObject("hidden", &root);
    hidden.setActive(false);
    b.setTag("Player");
    auto& m1 = a.addComponent<Marker>();
    auto& m2 = b.addComponent<Marker>();
    auto& m3 = hidden.addComponent<Marker>();

    // A path given to an object starts below that object, whereas the scene's path further down
    // begins with the root's own name.
    EXPECT_EQ(root.find("a/b"), &b);
    EXPECT_EQ(root.find("a/missing"), nullptr);
    EXPECT_EQ(scene().find("root/a/b"), &b);
    EXPECT_EQ(scene().find("hidden"), nullptr) << "scene search skips inactive objects";
    EXPECT_EQ(root.findChild("hidden"), &hidden) << "child search includes them";
    EXPECT_EQ(scene().findWithTag("Player"), &b);
    // Vector equality fixes the order too: a comes before its child b. The marker on the inactive
    // object appears only when true is passed.
    EXPECT_EQ(root.getComponentsInChildren<Marker>(), (std::vector<Marker*>{&m1, &m2}));
    EXPECT_EQ(root.getComponentsInChildren<Marker>(true), (std::vector<Marker*>{&m1, &m2, &m3}));
    // The search starts at the object itself, so b's own marker wins over the one on its parent a.
    EXPECT_EQ(b.getComponentInParent<Marker>(), &m2);
    EXPECT_EQ(root.getComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(scene().findObjectsOfType<Marker>().size(), 2u);
}

TEST_F(SceneQueryTest, SiblingOrderAndReparenting)
{
    GameObject& p = scene().createObject("p");
    GameObject& x = scene().createObject("x", &p);
    GameObject& y = scene().createObject("y", &p);
    GameObject& z = scene().createObject("z", &p);
    // The order goes from x y z to z x y here, then to z y x once x is moved last.
    z.setAsFirstSibling();
    EXPECT_EQ(p.child(0), &z);
    EXPECT_EQ(x.siblingIndex(), 1u);
    x.setAsLastSibling();
    EXPECT_EQ(p.child(2), &x);
    EXPECT_EQ(y.siblingIndex(), 1u);

    p.transform().setPosition({10, 0, 0});
    GameObject& q = scene().createObject("q");
    q.transform().setPosition({0, 5, 0});
    y.transform().setLocalPosition({1, 0, 0});
    // Passing true keeps the world position: y stands at 10 + 1 = 11 on x, and under q at (0, 5,
    // 0) that becomes local (11, -5, 0).
    y.setParent(&q, true);
    EXPECT_EQ(y.transform().position(), (Vector3{11, 0, 0}));
    EXPECT_EQ(y.transform().localPosition(), (Vector3{11, -5, 0}));
    // Passing false keeps the local position instead. x was never moved from its parent's origin,
    // so it lands exactly on q.
    x.setParent(&q, false);
    EXPECT_EQ(x.transform().position(), (Vector3{0, 5, 0}));
    EXPECT_EQ(p.childCount(), 1u);

    q.setParent(&y);  // y is q's child: refused, tree unchanged
    EXPECT_EQ(q.parent(), nullptr);
}

TEST_F(SceneQueryTest, WorldTransformComposesRotationAndScale)
{
    GameObject& p = scene().createObject("p");
    p.transform().setLocalEulerAngles({0, 90, 0});
    p.transform().setLocalScale({2, 2, 2});
    GameObject& c = scene().createObject("c", &p);
    c.transform().setLocalPosition({0, 0, 1});
    // The child's (0, 0, 1) is scaled to (0, 0, 2), and the 90 degree turn about Y carries +Z to
    // +X, giving (2, 0, 0).
    const Vector3 w = c.transform().position();
    EXPECT_NEAR(w.x, 2.f, 1e-5f);
    EXPECT_NEAR(w.z, 0.f, 1e-5f);
    EXPECT_EQ(p.transform().localEulerAngles(), (Vector3{0, 90, 0}));
    const Vector3 back = p.transform().inverseTransformPoint(w);
    EXPECT_NEAR(back.z, 1.f, 1e-5f);
}

// Sibling lists close the gaps of removed objects lazily; every query must still see the
// survivors in order, at the right index.
TEST_F(SceneQueryTest, SiblingOrderHoldsWhileManySiblingsAreRemoved)
{
    // Besides joining the names, this checks that child(i) and siblingIndex() agree for each
    // survivor.
    auto names = [](const GameObject& p) {
        std::string out;
        for (std::size_t i = 0; i < p.childCount(); ++i) {
            out += p.child(i)->name();
            EXPECT_EQ(p.child(i)->siblingIndex(), i) << p.child(i)->name();
        }
        return out;
    };
    GameObject& p = scene().createObject("p");
    std::vector<GameObject*> c;
    // Index 0 is a and index 7 is h. Pointers to destroyed objects stay in the vector, so later
    // steps use only the survivors' entries.
    for (char n = 'a'; n <= 'h'; ++n) c.push_back(&scene().createObject(std::string(1, n), &p));

    scene().destroyImmediate(*c[0]);  // first, middle and last: gaps everywhere
    scene().destroyImmediate(*c[3]);
    scene().destroyImmediate(*c[7]);
    EXPECT_EQ(p.findChild("d"), nullptr);
    // No child carries a Marker, so the search has to get through the whole list, gaps included,
    // without finding one.
    EXPECT_EQ(p.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(names(p), "bcefg");
    // Five children remain, so index 5 is past the end even though eight were created.
    EXPECT_EQ(p.child(5), nullptr);

    scene().destroyImmediate(*c[1]);
    // With b gone the children are c e f g; moving g to the front and adding i gives g c e f i.
    c[6]->setAsFirstSibling();  // moved while a gap is still open
    scene().createObject("i", &p);
    EXPECT_EQ(names(p), "gcefi");

    scene().destroyImmediate(*c[4]);
    // With e destroyed and c moved under g, what is left is g f i.
    c[2]->setParent(c[6]);
    EXPECT_EQ(names(p), "gfi");
    EXPECT_EQ(p.find("g/c"), c[2]);

    // Roots live in the same kind of list.
    GameObject& other = scene().createObject("other");
    // p was the first root, so its removal must shift other down to index 0.
    scene().destroyImmediate(p);
    ASSERT_EQ(scene().rootCount(), 1u);
    EXPECT_EQ(scene().root(0), &other);
    EXPECT_EQ(scene().find("other"), &other);
}

}  // namespace
