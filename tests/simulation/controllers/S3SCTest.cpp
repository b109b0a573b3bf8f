/*
 * Tests a practice ground where students gather in the queue, are given cars together, and drive
 * only when the group has boarded. Students come in through come(), which records them in order,
 * and cars() turns the assignment into one character per arrival. A group stays in _Ready from
 * joining until it returns, and _isWork is set for as long as it is under way. The second test
 * repeats this with cars that cannot be used and with students destroyed at different moments.
 */
#include "GroundFixture.h"

#include "framework/bus/Notification.h"

#include <gtest/gtest.h>

#include <sstream>

namespace simtest {
namespace {

class PracticeGroundTest : public GroundTest {
protected:
    Student& come()
    {
        Student& s = arrive(points->PlayGroundPos, State::Go2SC);
        arrivals.emplace_back(&s);
        return s;
    }

    // The car each arrival was given ("-" none), in arrival order.
    std::string cars(const S3SC& g) const
    {
        std::ostringstream out;
        for (const auto& a : arrivals) {
            int car = -1;
            // A car index fills one character, so "01-3" means that arrivals 0, 1 and 3 have the
            // cars of those numbers and arrival 2 has none. A destroyed arrival also shows as "-".
            for (std::size_t c = 0; c < g._Ches.size(); ++c)
                if (a && g._Ches[c]->_student.get() == a.get()) car = static_cast<int>(c);
            out << (car < 0 ? std::string("-") : std::to_string(car));
        }
        return out.str();
    }

    static bool driving(const S3SC& g)
    {
        // One boarded car playing the clip is enough. The boarding check comes first, so the
        // animation list is read only for cars with someone in them.
        for (const auto& c : g._Ches)
            if (c->HasBoarded() && c->_anims.front()->isPlaying("shicao")) return true;
        return false;
    }

    bool allBoarded(const S3SC& g) const
    {
        // Cars without a student are skipped, so this is also true when no car has been given out;
        // callers pair it with driving() to rule that out.
        for (const auto& c : g._Ches)
            if (c->_student && !c->HasBoarded()) return false;
        return true;
    }

    std::vector<engine::Ref<Student>> arrivals;
};

TEST_F(PracticeGroundTest, FourJoinInTheQueueBoardTogetherAndTheNextGroupWaitsForTheirReturn)
{
    S3SC& g = practiceGround(4, 6);
    for (int i = 0; i < 3; ++i) come();
    frames(2);
    // Joining comes before getting a car: three members hold slots 0 to 2, and no car is handed
    // out until the fourth arrives.
    EXPECT_EQ(g._Ready.size(), 3u);
    EXPECT_EQ(cars(g), "---");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(slotOf(g, *arrivals[i]), i);
    come();
    frames(1);
    EXPECT_TRUE(g._isWork);
    EXPECT_EQ(cars(g), "0123") << "cars 0 to 3 in joining order";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(slotOf(g, *arrivals[i]), -1);
    // The cars are assigned but the students are still walking to them, so nothing may move yet.
    EXPECT_FALSE(driving(g));
    ASSERT_TRUE(until([&] { return g.ReadyCount == 4; }));
    frames(1);
    EXPECT_TRUE(driving(g)) << "the cars start when the fourth has boarded";
    // Newcomers while the group drives queue without joining.
    come();
    come();
    frames(2);
    // Still the four drivers: newcomers take the slots those left empty, starting at 0, but are
    // not added to the group until it returns.
    EXPECT_EQ(g._Ready.size(), 4u);
    EXPECT_EQ(slotOf(g, *arrivals[4]), 0);
    ASSERT_TRUE(until([&] { return !g._isWork; }, 400));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(arrivals[i]->curState, State::SCComplete);
    EXPECT_EQ(g.ReadyCount, 0);
    EXPECT_EQ(g._Ready.size(), 2u) << "the queued two form the next group";
    // The four who finished have given their cars back, and the two waiting are too few to be
    // given any.
    EXPECT_EQ(cars(g), "------");
}

// The ground never assumes four usable cars or four members still there.
TEST_F(PracticeGroundTest, UnbuiltOrBusyCarsAndVanishedMembers)
{
    struct Case {
        const char* name;
        std::vector<int> unbuilt;
        int busyCar;        // -1: none
        int vanishQueued;   // arrival destroyed while waiting; -1: none
        int vanishWalking;  // member destroyed on its way to its car; -1: none
        int arrivals;
        const char* given;   // cars once the arrivals are in
        int drivers;         // cars that drive
    };
    // A group needs as many members as there are built cars, so with car 3 unbuilt three students
    // are enough. In "0-123" arrival 1 is gone before the group fills, and the later arrivals
    // close up onto cars 1 to 3. In "01-3" arrival 2 is gone after cars were given, so car 2 stays
    // empty and nobody changes car.
    for (const Case& c : {Case{"a car not built: a group of three", {3}, -1, -1, -1, 3, "012", 3},
                          Case{"a busy car holds the group", {}, 2, -1, -1, 4, "----", 0},
                          Case{"a queued member left", {}, -1, 1, -1, 5, "0-123", 4},
                          Case{"a member gone on the way", {}, -1, -1, 2, 4, "01-3", 3}}) {
        SCOPED_TRACE(c.name);
        for (Student* old : scene().findObjectsOfType<Student>(true)) scene().destroyImmediate(old->gameObject());
        if (S3SC::Instance) scene().destroyImmediate(S3SC::Instance->gameObject());
        arrivals.clear();
        S3SC& g = practiceGround(4, 6, c.unbuilt);
        if (c.busyCar >= 0) g._Ches[c.busyCar]->data->IsWork = true;
        for (int i = 0; i < c.arrivals; ++i) {
            come();
            if (i == c.vanishQueued) {
                // Lets the student join the waiting group first, so that its removal is from
                // inside the group.
                frames(2);
                scene().destroyImmediate(arrivals[i]->gameObject());
            }
        }
        frames(1);
        // The frame before this has handed out the cars, so the member disappears between getting
        // its car and boarding it.
        if (c.vanishWalking >= 0) scene().destroyImmediate(arrivals[c.vanishWalking]->gameObject());
        frames(1);
        EXPECT_EQ(cars(g), c.given);
        if (c.drivers == 0) {
            // Shows that the group is really held, not just slow to leave.
            frames(60);
            EXPECT_FALSE(g._isWork);
            // Freed and announced, the car lets the waiting group go.
            g._Ches[c.busyCar]->data->IsWork = false;
            GF::MVC::Notification built("MSG_BuildEquipment");
            g.HandleNotification(built);
            frames(1);
            EXPECT_EQ(cars(g), "0123");
            // This case ends at the release; the checks below are about cases that set off by
            // themselves.
            continue;
        }
        ASSERT_TRUE(until([&] { return allBoarded(g) && driving(g); }));
        int drivers = 0;
        for (const auto& car : g._Ches) drivers += car->HasBoarded() ? 1 : 0;
        EXPECT_EQ(drivers, c.drivers);
        ASSERT_TRUE(until([&] { return !g._isWork; }, 400)) << "the group comes back without the missing member";
        // Empty also means that the destroyed member was dropped from the group, not kept as a
        // dead entry.
        EXPECT_TRUE(g._Ready.empty());
    }
}

}  // namespace
}  // namespace simtest
