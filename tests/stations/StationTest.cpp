/*
 * Checks how a registration desk works out its time and gain and how it passes from one student to
 * the next. The controller fixture supplies the office, the staff and the walking students, and
 * the tests advance frames until a student reaches an expected state. BusyProbe listens on the
 * bus, because the order matters: a desk must be free before it reports a finished student, since
 * the office hands it on during that report. Registration has a single Instance, so loops destroy
 * the old office before building another.
 */
#include "simulation/controllers/ControllerFixture.h"

#include "engine/time/Time.h"
#include "framework/client/MyClient.h"
#include "framework/bus/MSG.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace simtest {
namespace {

// Hears "MSG_RegistrComplete" and notes whether the desk was still busy then.
class BusyProbe : public GF::MVC::ComponentEx {
public:
    std::vector<std::string> ListNotificationInterests() override { return {GF::MVC::MSG::RegistrComplete}; }
    void HandleNotification(GF::MVC::INotification& n) override
    {
        // Kept as a Ref, so an entry does not dangle if the student is destroyed later.
        heard.emplace_back(n.Body().asObject<Student>());
        if (desk) busyWhenHeard.push_back(desk->data->IsWork);
    }
    // Stays null unless a test sets it; busyWhenHeard is filled only while it is set.
    engine::Ref<Station> desk;
    std::vector<engine::Ref<Student>> heard;
    std::vector<bool> busyWhenHeard;
};

class Stations : public ControllerTest {
protected:
    Stations()
    {
        probe = &scene().createObject("Probe").addComponent<BusyProbe>();
        // Static, so a value from an earlier test would otherwise carry over.
        MyClient::SceneIndex = 0;
    }
    BusyProbe* probe = nullptr;
};

TEST_F(Stations, DeskTimeAndGainFollowItsOwnStaffBuffs)
{
    struct Case {
        const char* name;
        int level;
        std::vector<std::pair<int, float>> buffs;  // empty: nobody hired
        bool hired;
        bool guide;
        bool daily;
        float time;
        float gain;
    };
    // Level 1 gives 20 s and a gain of 10, level 3 gives 10 s and 100. Buff 18 shortens time, 10 *
    // 0.8 * 0.9 = 7.2, and buff 19 raises gain, 100 * 1.2 * 1.1 = 132. The guide's 2 s replace the
    // 5 s that the buff would give. The daily tenth comes on top of the buffed gain: 100 * 0.5 *
    // 1.1 = 55.
    const std::vector<Case> cases{
        {"nobody hired", 1, {}, false, false, false, 20.f, 10.f},
        {"hired, no matching buff", 1, {{9, 50.f}, {5, 50.f}}, true, false, false, 20.f, 10.f},
        {"time buffs 20 and 10 compound", 3, {{18, 20.f}, {18, 10.f}}, true, false, false, 7.2f, 100.f},
        {"gain buffs 20 and 10 compound", 3, {{19, 20.f}, {19, 10.f}}, true, false, false, 10.f, 132.f},
        {"the tutorial's student takes 2 s", 3, {{18, 50.f}}, true, true, false, 2.f, 100.f},
        {"the second daily reward adds a tenth", 3, {{19, -50.f}}, true, false, true, 10.f, 55.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (Registration::Instance) scene().destroyImmediate(Registration::Instance->gameObject());
        // Clears the daily flag, which would otherwise stay set for later cases.
        prefs().deleteAll();
        if (c.daily) prefs().setInt("Daily1", 1);
        Registration& r = office(1, 0, 0);
        Registration_OfficeTable& desk = *r._officeTables[0];
        desk.data->Level = c.level;
        if (c.hired) hire(desk, c.buffs);
        Student& s = person();
        s.isGuide = c.guide;
        EXPECT_FLOAT_EQ(desk.GetTime(s), c.time);
        EXPECT_FLOAT_EQ(desk.GetGain(), c.gain);
        scene().destroyImmediate(s.gameObject());
    }
}

TEST_F(Stations, BuildingBuffCountsEveryStaffedEquipmentOwnBuffOnlyItsOwn)
{
    Registration& r = office(2, 1, 0);
    hire(*r._officeTables[0], {{18, 20.f}, {7, 90.f}});
    hire(*r._officeTables[1], {{18, 10.f}});
    const Station& second = *r._officeTables[1];
    // Asked on the second desk, yet the first desk's staff counts too: 10 * 0.8 * 0.9 = 7.2. The
    // last argument picks the direction, and true raises the value: 100 * 1.2 * 1.1 = 132.
    EXPECT_FLOAT_EQ(second.BuildingBuff(18, 10.f, false), 7.2f);
    EXPECT_FLOAT_EQ(second.BuildingBuff(18, 100.f, true), 132.f);
    // Only this desk's 10 percent applies, so 10 becomes 9. The chair below has no staff and
    // returns the value unchanged.
    EXPECT_FLOAT_EQ(second.OwnStaffBuff(18, 10.f, false), 9.f);
    EXPECT_FLOAT_EQ(r._chairs[0]->OwnStaffBuff(18, 10.f, false), 10.f);
}

TEST_F(Stations, TheDeskServesOnGameTimeAndIsFreeBeforeItReports)
{
    Registration& r = office(1, 0, 1);
    Registration_OfficeTable& desk = *r._officeTables[0];
    hire(desk);
    probe->desk = &desk;
    Student& a = person(MapPoint::PositionOf(points->RegistrationPos, 0));
    a.isGuide = true;
    a.ChangeState(State::Go2Registr);
    Student& b = arrive(points->RegistrationPos, State::Go2Registr);
    // Waits until the student stands still, so that the walk is not counted as service time.
    ASSERT_TRUE(until([&] { return a.curState == State::DoRegistr && !a.IsMove(); }));
    // On game time: at double speed 2 s take 15 frames of 1/30 s.
    engine->time().setTimeScale(2.f);
    int frameCount = 0;
    // The limit of 300 ticks ends the loop if the report never comes; the size check below then
    // fails.
    for (; probe->heard.empty() && frameCount < 300; ++frameCount) engine->tick();
    EXPECT_NEAR(frameCount * 2.f / 30.f, Registration_OfficeTable::GuideTime, 0.1f);
    ASSERT_EQ(probe->heard.size(), 1u);
    EXPECT_EQ(probe->heard[0].get(), &a);
    EXPECT_FALSE(probe->busyWhenHeard.at(0));
    // The office handed the freed desk to the one waiting, inside the report.
    EXPECT_EQ(b.curState, State::DoRegistr);
    EXPECT_TRUE(desk.data->IsWork);
    EXPECT_FLOAT_EQ(a.data.Gain, 10.f);
    EXPECT_EQ(a.curState, State::RegistrComplete);
    EXPECT_NE(std::find(manager->Students.begin(), manager->Students.end(), engine::Ref<Student>(&a)),
              manager->Students.end());
}

TEST_F(Stations, AStudentGoneMidServiceGivesTheDeskBackToTheNextOne)
{
    // Two ways of leaving, each tried while walking and while being served. The desk is reserved
    // from the moment the student sets off, so leaving on the way must release it as well.
    enum class Gone { DestroyedOnTheWay, GraduatesOnTheWay, DestroyedAtTheDesk, GraduatesAtTheDesk };
    for (Gone gone : {Gone::DestroyedOnTheWay, Gone::GraduatesOnTheWay, Gone::DestroyedAtTheDesk, Gone::GraduatesAtTheDesk}) {
        SCOPED_TRACE(static_cast<int>(gone));
        if (Registration::Instance) scene().destroyImmediate(Registration::Instance->gameObject());
        probe->heard.clear();
        manager->Students.clear();
        Registration& r = office(1, 0, 1);
        Registration_OfficeTable& desk = *r._officeTables[0];
        hire(desk);
        Student& a = arrive(points->RegistrationPos, State::Go2Registr);
        Student& b = arrive(points->RegistrationPos, State::Go2Registr);
        // Taken while the student is alive. In the destroyed cases the plain reference must not be
        // used later, but this one can still be tested.
        engine::Ref<Student> first(&a);
        ASSERT_EQ(a.curState, State::DoRegistr);
        const bool atTheDesk = gone == Gone::DestroyedAtTheDesk || gone == Gone::GraduatesAtTheDesk;
        if (atTheDesk) {
            ASSERT_TRUE(until([&] { return !a.IsMove(); }));
        }
        if (gone == Gone::GraduatesAtTheDesk || gone == Gone::GraduatesOnTheWay)
            a.ChangeState(State::Graduate);
        else
            scene().destroy(a.gameObject());
        ASSERT_TRUE(until([&] { return b.curState == State::DoRegistr; }, 900));
        EXPECT_TRUE(probe->heard.empty());
        EXPECT_EQ(std::count(manager->Students.begin(), manager->Students.end(), first), 0);
        // A graduate may still exist here while a destroyed student does not. Service that was
        // broken off must not have paid anything.
        if (first) {
            EXPECT_FLOAT_EQ(first->data.Gain, 0.f);
        }
        // b is then enrolled as usual.
        ASSERT_TRUE(until([&] { return b.curState == State::RegistrComplete; }, 900));
        EXPECT_FALSE(desk.data->IsWork);
        // Students belong to the scene, not to the office, so they are removed here before the
        // next case starts.
        for (Student* s : scene().findObjectsOfType<Student>(true)) scene().destroyImmediate(s->gameObject());
    }
}

TEST_F(Stations, ADeskWithoutStaffServesWithoutTouchingOne)
{
    Registration& r = office(1, 0, 0);
    Registration_OfficeTable& desk = *r._officeTables[0];
    ASSERT_EQ(desk.OwnStaff(), nullptr);
    // Placed at the desk and handed to Use() directly, so neither the queue nor the office's
    // choice of desk plays a part. Service must finish and pay the level 1 gain of 10 with
    // OwnStaff() null throughout.
    Student& s = person(desk.Position());
    desk.Use(s);
    ASSERT_TRUE(until([&] { return s.curState == State::RegistrComplete; }, 900));
    EXPECT_FLOAT_EQ(s.data.Gain, 10.f);
    EXPECT_FALSE(desk.data->IsWork);
}

}  // namespace
}  // namespace simtest
