/*
 * Sends notifications over the bus and compares the shared log with the exact calls expected, so a
 * test pins both who hears and in what order. Listeners are scene behaviours made by listen();
 * each logs "label:name" first and then runs its optional action, which is where tests send again,
 * throw, or add, remove and destroy listeners in mid-delivery. Later tests follow a registration
 * through waking, inactivity, pooling and destruction. Names such as "1" and "2" hold because the
 * fixture sets the mediator count back to 0.
 */
#include "BusFixture.h"

#include "engine/core/GameObject.h"
#include "framework/bus/MSG.h"

#include <gtest/gtest.h>

#include <stdexcept>

using bustest::BusTest;
using bustest::Listener;
using GF::MVC::INotification;

TEST_F(BusTest, DeliveryOrderAndNesting)
{
    struct Case {
        const char* title;
        std::function<void()> run;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a name nobody registered changes nothing",
         [&] {
             listen("A", {"x"});
             bus().SendNotification("nobody");
         },
         {}},
        {"listeners of one name run in creation order",
         [&] {
             // Created as B, A, C, D, so a delivery sorted by label would fail the case; C waits
             // for another name and stays out.
             listen("B", {"x"});
             listen("A", {"x"});
             listen("C", {"y"});
             listen("D", {"x"});
             bus().SendNotification("x");
         },
         {"B:x", "A:x", "D:x"}},
        {"names are compared case-sensitively",
         [&] {
             listen("A", {"MSG_ChangeData"});
             bus().SendNotification("msg_changedata");
             bus().SendNotification(GF::MVC::MSG::ChangeData);
         },
         {"A:MSG_ChangeData"}},
        {"a nested send is delivered completely before the outer one goes on",
         [&] {
             // A sends y from inside its handler for x, so B:y and C:y come first, C's own send
             // adds D:z, and B gets the outer x last.
             listen("A", {"x"}, [](Listener& self, INotification&) { self.SendNotification("y"); });
             listen("B", {"x", "y"});
             listen("C", {"y"}, [](Listener& self, INotification&) { self.SendNotification("z"); });
             listen("D", {"z"});
             bus().SendNotification("x");
         },
         {"A:x", "B:y", "C:y", "D:z", "B:x"}},
        {"a name listed twice calls its listener twice",
         [&] {
             listen("A", {"x", "x"});
             bus().SendNotification("x");
         },
         {"A:x", "A:x"}},
    };
    for (const Case& c : cases) {
        // The scene outlives a case, so its listeners are destroyed before reset() empties the bus
        // and restarts the numbering.
        scene().destroyAllImmediate();
        reset();
        log.clear();
        c.run();
        EXPECT_EQ(log, c.expected) << c.title;
    }
}

TEST_F(BusTest, BodyAndParameterArrayReachTheListener)
{
    GF::MVC::NotificationValue seenBody;
    std::vector<GF::MVC::NotificationValue> seenParam;
    bool hadParam = false;
    listen("A", {"b", "p"}, [&](Listener&, INotification& n) {
        if (n.Name() == "b") seenBody = n.Body();
        if (n.Name() == "p" && n.Param()) {
            hadParam = true;
            seenParam = *n.Param();
        }
    });
    // Listens to nothing; it exists so that its game object can travel in the parameter array.
    Listener& target = listen("T", {});
    bus().SendNotification("b", 30);
    bus().SendNotification("p", std::vector<GF::MVC::NotificationValue>{&target.gameObject(), 30});
    EXPECT_TRUE(seenBody.isInt());
    EXPECT_EQ(seenBody.asInt(), 30);
    // Both asserts stop the test before seenParam is indexed while empty.
    ASSERT_TRUE(hadParam);
    ASSERT_EQ(seenParam.size(), 2u);
    EXPECT_EQ(seenParam[0].asObject<engine::GameObject>(), &target.gameObject());
    EXPECT_EQ(seenParam[1].asInt(), 30);
}

TEST_F(BusTest, ListenerAddedDuringDeliveryHearsOnlyTheNextOne)
{
    listen("A", {"x"}, [this](Listener&, INotification&) {
        // The find() check keeps the second send from adding another "Late", which would log one
        // more entry on a third.
        if (scene().find("Late") == nullptr) listen("Late", {"x"});
    });
    bus().SendNotification("x");
    EXPECT_EQ(log, (std::vector<std::string>{"A:x"}));
    bus().SendNotification("x");
    EXPECT_EQ(log, (std::vector<std::string>{"A:x", "A:x", "Late:x"}));
}

TEST_F(BusTest, MediatorRemovedDuringDeliveryStillHearsThatDelivery)
{
    Listener* later = nullptr;
    // `later` is captured by reference because B does not exist yet; it must be set before the
    // first send. The action runs on both sends, and the second removal finds nothing to remove.
    listen("A", {"x"}, [&](Listener&, INotification&) { bus().RemoveMediator(later->MediatorName()); });
    later = &listen("B", {"x"});
    bus().SendNotification("x");
    bus().SendNotification("x");
    EXPECT_EQ(log, (std::vector<std::string>{"A:x", "B:x", "A:x"}));
}

TEST_F(BusTest, BehaviourDestroyedImmediatelyDuringDeliveryIsNotCalled)
{
    Listener* later = nullptr;
    // Unlike a mediator taken off the bus, a destroyed behaviour is skipped at once. Send only
    // once here: a second run of the action would use `later` after its object is gone.
    listen("A", {"x"}, [&](Listener&, INotification&) { scene().destroyImmediate(later->gameObject()); });
    later = &listen("B", {"x"});
    bus().SendNotification("x");
    EXPECT_EQ(log, (std::vector<std::string>{"A:x"}));
}

TEST_F(BusTest, DestroyedObjectHearsUntilTheEndOfTheFrame)
{
    Listener& panel = listen("Panel", {"x"});
    // destroy() takes effect when the frame ends, so the send before frames(1) is heard and the
    // one after it is not.
    scene().destroy(panel.gameObject());
    bus().SendNotification("x");
    frames(1);
    bus().SendNotification("x");
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:x"}));
}

TEST_F(BusTest, InactiveObjectStillHears)
{
    Listener& a = listen("A", {"x"});
    a.gameObject().setActive(false);
    bus().SendNotification("x");
    EXPECT_EQ(log, (std::vector<std::string>{"A:x"}));
}

TEST_F(BusTest, HandlerExceptionEndsTheDeliveryAndReachesTheSender)
{
    listen("A", {"x"});
    // The log entry is written before the action throws, so "Thrower:x" appears while C, next in
    // order, is not reached.
    listen("Thrower", {"x"}, [](Listener&, INotification&) { throw std::runtime_error("broken handler"); });
    listen("C", {"x"});
    EXPECT_THROW(bus().SendNotification("x"), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"A:x", "Thrower:x"}));
}

TEST_F(BusTest, MediatorsAreNumberedFromOneAndNeverReused)
{
    Listener& first = listen("A", {"x"});
    Listener& second = listen("B", {});
    EXPECT_EQ(first.MediatorName(), "1");
    EXPECT_EQ(first.ID(), 1);
    EXPECT_EQ(second.MediatorName(), "2");
    EXPECT_EQ(second.ID(), 2);
    // Gives up number 1, yet the next listener becomes "3": the count only moves forward.
    scene().destroyImmediate(first.gameObject());
    EXPECT_EQ(listen("C", {}).MediatorName(), "3");
    EXPECT_FALSE(bus().HasMediator("1"));
    EXPECT_TRUE(bus().HasMediator("2"));
}

TEST_F(BusTest, InterestsAreReadOnceWhenTheBehaviourWakes)
{
    Listener& a = listen("A", {"x"});
    // Changes the field after the list was read, so "y" has no observer.
    a.interests = {"x", "y"};
    bus().SendNotification("y");
    EXPECT_TRUE(log.empty());
}

TEST_F(BusTest, BehaviourWithoutInterestsRegistersAMediatorOnly)
{
    Listener& a = listen("A", {});
    EXPECT_TRUE(bus().HasMediator(a.MediatorName()));
    bus().SendNotification("x");
    EXPECT_TRUE(log.empty());
}

TEST_F(BusTest, BehaviourJoinsWhenItFirstWakesAndStaysWhileInactive)
{
    auto& parent = scene().createObject("Parent");
    parent.setActive(false);
    // Under an inactive parent the child does not wake, so it has no mediator name and misses the
    // first send.
    auto& child = scene().createObject("Late", &parent).addComponent<Listener>("Late", std::vector<std::string>{"x"}, &log);
    bus().SendNotification("x");
    EXPECT_TRUE(child.MediatorName().empty());
    parent.setActive(true);
    EXPECT_EQ(child.MediatorName(), "1");
    parent.setActive(false);
    bus().SendNotification("x");
    EXPECT_EQ(log, (std::vector<std::string>{"Late:x"}));
}

TEST_F(BusTest, PooledBehaviourLeavesOnReleaseAndReturnsUnderANewName)
{
    Listener& pooled = listen("Arrow", {"x"});
    pooled.OnPoolableReleased();
    bus().SendNotification("x");
    EXPECT_FALSE(bus().HasMediator("1"));
    // Allocation with false leaves the behaviour off the bus; with true it registers afresh as
    // "2", since "1" is used up. The log therefore holds only the last send.
    pooled.OnPoolableAllocated(false);
    EXPECT_TRUE(pooled.MediatorName().empty());
    pooled.OnPoolableAllocated(true);
    EXPECT_EQ(pooled.MediatorName(), "2");
    bus().SendNotification("x");
    EXPECT_EQ(log, (std::vector<std::string>{"Arrow:x"}));
    // Destroying it afterwards removes the new mediator, not a stale one.
    scene().destroyImmediate(pooled.gameObject());
    EXPECT_FALSE(bus().HasMediator("2"));
}
