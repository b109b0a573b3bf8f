/*
 * Pins down when the scene calls the hooks of a behaviour: waking, enabling, starting, the passes
 * of a frame, disabling and destruction. A recording component writes each call to a global log;
 * tests build objects, step frames or run time, then take the log and compare the exact order.
 * Further tests cover references to destroyed objects, exceptions thrown by hooks, time scale, and
 * changes to the hierarchy or the hook lists while a pass is running.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using engine::Behaviour;
using engine::GameObject;
using engine::Ref;

namespace {

// Global because components are created without arguments and so get no pointer to the fixture.
std::vector<std::string> g_log;

// Records every hook as "<object>:<hook>".
class Recorder : public Behaviour {
protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* hook) { g_log.push_back(gameObject().name() + ":" + hook); }
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    // Destruction at the end of an earlier test can still write entries, so the log is emptied
    // before each test.
    LifecycleTest() { g_log.clear(); }

    std::vector<std::string> take()
    {
        auto out = std::move(g_log);
        // A vector that was moved from is valid but its content is unspecified; clearing makes it
        // certainly empty.
        g_log.clear();
        return out;
    }
    static std::vector<std::string> without(std::vector<std::string> v, const std::string& hook)
    {
        // The colon is part of the suffix, so an object whose name merely ends in the hook's word
        // is not dropped. Tests use this for "fixed", as the number of physics steps depends on
        // time and not on frames.
        std::erase_if(v, [&](const std::string& s) { return s.ends_with(":" + hook); });
        return v;
    }

    // parent -> child, built as one batch like a template instantiation.
    GameObject& buildTree(bool active)
    {
        // Holds the hooks back until the function returns, so both objects are complete before the
        // parent wakes.
        engine::Scene::Batch batch(scene());
        GameObject& parent = scene().createObject("parent");
        parent.setActive(active);
        parent.addComponent<Recorder>();
        GameObject& child = scene().createObject("child", &parent);
        child.addComponent<Recorder>();
        return parent;
    }
};

TEST_F(LifecycleTest, ActiveTreeWakesParentBeforeChildThenStartsBeforeFirstUpdate)
{
    buildTree(true);
    // No start yet: waking and enabling happen when the batch closes, while start waits for the
    // next frame.
    EXPECT_EQ(take(), (std::vector<std::string>{"parent:awake", "parent:enable", "child:awake", "child:enable"}));
    frames(1);
    // 1/30 s gives one physics step; start comes before it.
    EXPECT_EQ(take(), (std::vector<std::string>{"parent:start", "child:start", "parent:fixed", "child:fixed",
                                                "parent:update", "child:update", "parent:late", "child:late"}));
}

TEST_F(LifecycleTest, InactiveTreeWakesOnFirstActivationOnly)
{
    GameObject& parent = buildTree(false);
    frames(2);
    EXPECT_TRUE(take().empty());
    parent.setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"parent:awake", "parent:enable", "child:awake", "child:enable"}));
    parent.setActive(false);
    parent.setActive(true);
    // Waking happens once in a lifetime, so a second activation brings only enable. Switching off
    // also goes from parent to child.
    EXPECT_EQ(take(), (std::vector<std::string>{"parent:disable", "child:disable", "parent:enable", "child:enable"}));
}

TEST_F(LifecycleTest, InactiveChildOfActiveParentWaitsForItsOwnActivation)
{
    GameObject& parent = scene().createObject("parent");
    GameObject& child = scene().createObject("child", &parent);
    child.setActive(false);
    child.addComponent<Recorder>();
    EXPECT_TRUE(take().empty());
    parent.setActive(false);
    child.setActive(true);  // still inactive in hierarchy
    EXPECT_TRUE(take().empty());
    // Being active in the hierarchy needs the object and its parent to be active; here only the
    // child's own flag is set.
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"child:awake", "child:enable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButNeitherStartsNorUpdates)
{
    GameObject& o = scene().createObject("o");
    {
        // Delays the hooks until the component is switched off. Without the batch, enabling could
        // come before setEnabled(false).
        engine::Scene::Batch batch(scene());
        o.addComponent<Recorder>().setEnabled(false);
    }
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"o:awake"}));
    o.getComponent<Recorder>()->setEnabled(true);
    frames(1);
    // The skipped start is made up in the first frame after enabling, before the first update.
    EXPECT_EQ(without(take(), "fixed"), (std::vector<std::string>{"o:enable", "o:start", "o:update", "o:late"}));
}

TEST_F(LifecycleTest, DestroyedObjectRunsUntilEndOfFrameThenReadsNull)
{
    GameObject& o = scene().createObject("o");
    Ref<Recorder> rec(o.addComponent<Recorder>());
    Ref<GameObject> ref(o);
    frames(1);
    take();
    scene().destroy(o);
    // Destroy only marks the object; the reference stays alive until the frame ends.
    EXPECT_TRUE(ref.alive());
    EXPECT_TRUE(o.destroyPending());
    frames(1);
    // The marked object still gets its whole frame, then disable and destroy. References to the
    // object and to its component both go dead.
    EXPECT_EQ(without(take(), "fixed"), (std::vector<std::string>{"o:update", "o:late", "o:disable", "o:destroy"}));
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(rec.get(), nullptr);
    EXPECT_EQ(scene().rootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingEveryChildKeepsAChildAddedLaterInTheFrame)
{
    GameObject& parent = scene().createObject("parent");
    for (int i = 0; i < 3; ++i) scene().createObject("old" + std::to_string(i), &parent);
    // Marked children stay in the list, so the index reaches all three. If they left at once, the
    // loop would skip every second one.
    for (std::size_t i = 0; i < parent.childCount(); ++i) scene().destroy(*parent.child(i));
    scene().createObject("new", &parent);
    frames(1);
    // The mark is on the children that existed then, not on the parent's list, so the new one
    // survives.
    ASSERT_EQ(parent.childCount(), 1u);
    EXPECT_EQ(parent.child(0)->name(), "new");
}

TEST_F(LifecycleTest, DestroyChildrenBeforeParentAndOnlyWokenOnesGetOnDestroy)
{
    GameObject& parent = scene().createObject("parent");
    parent.addComponent<Recorder>();
    GameObject& sleeping = scene().createObject("sleeping", &parent);
    sleeping.setActive(false);
    sleeping.addComponent<Recorder>();
    scene().createObject("child", &parent).addComponent<Recorder>();
    take();
    scene().destroyImmediate(parent);
    // The child is finished completely before the parent's first hook. The sleeping one never
    // woke, so it gets neither disable nor destroy.
    EXPECT_EQ(take(), (std::vector<std::string>{"child:disable", "child:destroy", "parent:disable", "parent:destroy"}));
}

TEST_F(LifecycleTest, TimedDestroyFollowsGameTime)
{
    GameObject& o = scene().createObject("o");
    Ref<GameObject> ref(o);
    scene().destroy(o, 1.0f);
    engine->time().setTimeScale(0.f);
    engine->run(2.f);
    EXPECT_TRUE(ref.alive()) << "no game time passes at time scale 0";
    engine->time().setTimeScale(2.f);
    // At scale 2 this is 0.8 s of game time, short of the 1.0 s delay. The next 0.2 s bring it to
    // 1.2 s.
    engine->run(0.4f);
    EXPECT_TRUE(ref.alive());
    engine->run(0.2f);
    EXPECT_FALSE(ref.alive());
}

TEST_F(LifecycleTest, DeadReferenceIsACheckedError)
{
    GameObject& o = scene().createObject("o");
    Ref<GameObject> ref(o);
    scene().destroyImmediate(o);
    EXPECT_FALSE(ref);
    EXPECT_THROW((void)ref->name(), engine::DeadReferenceError);
    // A new object in the recycled slot is not mistaken for the old one.
    GameObject& other = scene().createObject("other");
    // The old reference must stay null even if the new object takes over the same storage.
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(other).alive());
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn)
{
    struct Thrower : Behaviour {
        Ref<GameObject> dead;
        // Throws on every update, as the reference is dead by then.
        void update() override { (void)dead->name(); }
    };
    GameObject& victim = scene().createObject("victim");
    GameObject& o = scene().createObject("o");
    o.addComponent<Thrower>().dead = Ref<GameObject>(victim);
    // Added after the throwing component, so its update in the log shows that the pass went on
    // past the exception.
    o.addComponent<Recorder>();
    // Must come after the reference was taken, so that it points at an object that once lived.
    scene().destroyImmediate(victim);
    frames(1);
    EXPECT_GE(scene().hookErrorCount(), 1u);
    EXPECT_EQ(without(take(), "fixed"), (std::vector<std::string>{"o:awake", "o:enable", "o:start", "o:update", "o:late"}));
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTime)
{
    struct Counter : Behaviour {
        int fixed = 0;
        void fixedUpdate() override { ++fixed; }
    };
    auto& c = scene().createObject("o").addComponent<Counter>();
    struct Case {
        float scale;
        int expected;
    };
    // 50 physics steps per game second, or one every 0.02 s: a real second gives 100 at scale 2
    // and none at scale 0.
    for (const Case& k : {Case{1.f, 50}, Case{2.f, 100}, Case{0.f, 0}}) {
        c.fixed = 0;
        engine->time().setTimeScale(k.scale);
        engine->run(1.f);
        EXPECT_EQ(c.fixed, k.expected) << "time scale " << k.scale;
    }
}

TEST_F(LifecycleTest, EachDestroyedSiblingIsGoneBeforeTheNextOnesHooksRun)
{
    // What each dying sibling sees of its parent in its onDestroy.
    struct Witness : Behaviour {
        std::vector<std::string>* seen = nullptr;
        void onDestroy() override
        {
            // The parent must still exist while a child's onDestroy runs, as it is dereferenced
            // without a check.
            const GameObject& p = *gameObject().parent();
            std::string children;
            for (std::size_t i = 0; i < p.childCount(); ++i) children += p.child(i)->name();
            seen->push_back(gameObject().name() + ":" + children);
        }
    };
    std::vector<std::string> seen;
    GameObject& parent = scene().createObject("p");
    for (const char* n : {"a", "b", "c", "d"}) scene().createObject(n, &parent).addComponent<Witness>().seen = &seen;
    // Marks a and c; b follows on the next line, so the order of destruction is a, c, b.
    for (std::size_t i = 0; i < parent.childCount(); i += 2) scene().destroy(*parent.child(i));
    scene().destroy(*parent.child(1));
    frames(1);
    // A dying sibling still sees itself but none that went before: a sees all four, c misses a,
    // and b misses both a and c.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:abcd", "c:bcd", "b:bd"}));
    ASSERT_EQ(parent.childCount(), 1u);
    EXPECT_EQ(parent.child(0)->name(), "d");
    EXPECT_EQ(parent.child(0)->siblingIndex(), 0u);
    scene().destroyImmediate(parent);  // while `seen` still exists
}

// The scene stops calling per-frame hooks a behaviour does not have; those that have them
// keep their creation order while quiet ones leave the lists, and one that destroys itself
// at once from its own update neither breaks the pass nor is called again.
TEST_F(LifecycleTest, FrameHooksKeepCreationOrderAsQuietAndDeadBehavioursLeave)
{
    struct Quiet : Behaviour {};
    struct Vanisher : Behaviour {
        void update() override
        {
            g_log.push_back(gameObject().name() + ":update");
            // Has to be the last statement, with the log entry written before it, because the
            // object and this component cannot be used afterwards.
            gameObject().scene().destroyImmediate(gameObject());
        }
    };
    // Takes the log, so it also empties it: every call sees only the updates since the previous
    // call.
    auto updates = [&] {
        std::vector<std::string> out;
        for (const std::string& s : take())
            if (s.ends_with(":update")) out.push_back(s);
        return out;
    };
    // Created ahead of the recorders, so their removal from the hook lists takes entries from in
    // front of those whose order is checked.
    for (int i = 0; i < 300; ++i) scene().createObject("q" + std::to_string(i)).addComponent<Quiet>();
    scene().createObject("first").addComponent<Recorder>();
    scene().createObject("vanisher").addComponent<Vanisher>();
    scene().createObject("last").addComponent<Recorder>();
    frames(1);
    EXPECT_EQ(updates(), (std::vector<std::string>{"first:update", "vanisher:update", "last:update"}));
    frames(1);
    // The vanisher is not called again, and its neighbours keep their order.
    EXPECT_EQ(updates(), (std::vector<std::string>{"first:update", "last:update"}));
    scene().createObject("newcomer").addComponent<Recorder>();
    frames(1);
    EXPECT_EQ(updates(), (std::vector<std::string>{"first:update", "last:update", "newcomer:update"}));
    // The 300 quiet ones plus first, last and newcomer. Leaving the frame lists does not remove a
    // behaviour from the scene; destruction does, so the vanisher is not counted.
    EXPECT_EQ(scene().behaviourCount(), 303u);
}

}  // namespace
