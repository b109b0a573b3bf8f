/*
 * Exercises the student agent on the small school of the fixture, from the draw of the next
 * activity to the walk, the arrival and what follows it. ChangeState records the state and, for
 * going and leaving states, picks clip, speed and destination; reaching the destination then
 * triggers the next step, and NextToDo draws a new activity. The tests often set lastState by
 * hand, because the draw avoids repeating it. Several outcomes are random, so they are checked by
 * range, by a set of allowed values or by repetition.
 */
#include "StudentFixture.h"

#include "engine/platform/LogCapture.h"
#include "engine/time/RoutineScheduler.h"
#include "simulation/controllers/FacilityController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace simtest {
namespace {

using StudentAgent = StudentTest;

// These names must match the ones the fixture's chain creates, since a building counts as built
// only when its name is in the set.
const std::set<std::string> AllBuilt{
    "M1kemu1", "M1kemu2", "M1kemu3", "M1kemu4", "M1canting", "M1weishengjian", "M2kemu1", "M2kemu2", "M2canting",
    "M2weishengjian", "M2shangdian", "M3yalujichangdi", "M3wajuejichangdi", "M3zhatuchechangdi",
    "M3zhuangzaijichangdi", "M3canting", "M3weishengjian", "M3lilunkejiaoshi", "M3shicaochangdi"};

TEST_F(StudentAgent, SkillWeightFollowsTheSkillBar)
{
    // The values fit 8000 / (80 + skill) with the fraction cut off: a skill of 10 gives 88.9 and
    // so 88.
    for (auto [skill, weight] : {std::pair{0.f, 100}, {80.f, 50}, {320.f, 20}, {10.f, 88}})
        EXPECT_EQ(Student::SkillWeight(skill), weight) << skill;
}

TEST_F(StudentAgent, NextActivityBandsPerMap)
{
    struct Case {
        const char* name;
        int map;
        std::set<std::string> built;
        float subjectOne;
        // Each number is the running upper bound of a band, so an activity's weight is the
        // difference from the one before it.
        std::vector<std::pair<State, int>> bands;
    };
    // An unbuilt activity keeps its entry with no width: subject three ends at 215 like subject
    // two, and the later bands move down by 100.
    std::set<std::string> noKemu3 = AllBuilt;
    noKemu3.erase("M1kemu3");
    // The skill shows in the widths: 80 narrows subject one on map 2 to 50 (15 to 65), and 320
    // narrows the first course on map 3 to 20 (15 to 35).
    const std::vector<Case> cases{
        {"map 1, all built", 0, AllBuilt, 0.f,
         {{State::Go2Idle, 15}, {State::Go2SubjectOne, 115}, {State::Go2SubjectTwo, 215},
          {State::Go2SubjectThree, 315}, {State::Go2SubjectFour, 415}, {State::Go2DiningHall, 465},
          {State::Go2Toilet, 480}}},
        {"map 1, subject three unbuilt", 0, noKemu3, 0.f,
         {{State::Go2Idle, 15}, {State::Go2SubjectOne, 115}, {State::Go2SubjectTwo, 215},
          {State::Go2SubjectThree, 215}, {State::Go2SubjectFour, 315}, {State::Go2DiningHall, 365},
          {State::Go2Toilet, 380}}},
        {"map 2", 1, AllBuilt, 80.f,
         {{State::Go2Idle, 15}, {State::Go2SubjectOne, 65}, {State::Go2Moto, 165}, {State::Go2DiningHall, 215},
          {State::Go2Toilet, 230}, {State::Go2Shop, 245}}},
        {"map 3", 2, AllBuilt, 320.f,
         {{State::Go2Idle, 15}, {State::Go2YLJ, 35}, {State::Go2WJJ, 135}, {State::Go2ZTC, 235},
          {State::Go2ZZJ, 335}, {State::Go2DiningHall, 385}, {State::Go2Toilet, 400}, {State::Go2Lilun, 415},
          {State::Go2SC, 495}}},
        {"nothing built", 0, {}, 0.f,
         {{State::Go2Idle, 15}, {State::Go2SubjectOne, 15}, {State::Go2SubjectTwo, 15},
          {State::Go2SubjectThree, 15}, {State::Go2SubjectFour, 15}, {State::Go2DiningHall, 15},
          {State::Go2Toilet, 15}}},
    };
    for (const Case& c : cases) {
        // The old map goes before the rows are cleared, because its buildings point into them, and
        // at once, so that only the new chain is there to be found.
        for (GF::Map* old : scene().findObjectsOfType<GF::Map>(true)) scene().destroyImmediate(old->gameObject());
        rows.clear();
        chain(c.built);
        MyClient::SceneIndex = c.map;
        Student& s = person();
        s.data.SubjectOneSpeed = c.subjectOne;
        std::vector<std::pair<State, int>> got;
        for (const Student::Band& b : s.NextToDoBands()) got.emplace_back(b.state, b.upper);
        EXPECT_EQ(got, c.bands) << c.name;
    }
}

TEST_F(StudentAgent, NextActivityRules)
{
    chain(AllBuilt);
    Student& s = person();
    // Never the same activity twice in a row.
    s.lastState = State::Go2Toilet;
    // The draw is random, so it is repeated to give a wrong repeat many chances to show.
    for (int i = 0; i < 60; ++i) {
        const State before = s.lastState;
        s.NextToDo();
        EXPECT_NE(s.curState, before);
        EXPECT_EQ(s.lastState, s.curState);
    }
    // Ill on map 2: infirmary and idle in turn.
    MyClient::SceneIndex = 1;
    s.isIll = true;
    s.lastState = State::Go2Toilet;
    // An ill student wants only the infirmary, but the rule against repeats forces an idle spell
    // between two visits.
    for (State expected : {State::Go2Medical, State::Go2Idle, State::Go2Medical}) {
        s.NextToDo();
        EXPECT_EQ(s.curState, expected);
    }
    EXPECT_EQ(clip(s), "limpwalk");
    // Map 3 without the theory lesson: classroom and idle in turn.
    MyClient::SceneIndex = 2;
    s.isIll = false;
    for (State expected : {State::Go2Lilun, State::Go2Idle, State::Go2Lilun}) {
        s.NextToDo();
        EXPECT_EQ(s.curState, expected);
    }
    // Graduation comes first on any map.
    s.isReady2Graduate = true;
    s.NextToDo();
    EXPECT_EQ(s.curState, State::Graduate);
}

TEST_F(StudentAgent, TheRedrawIsBoundedWhenOnlyTheLastActivityHasABand)
{
    // With nothing built, idle is the only band with any width, and it is also the activity just
    // done, so every redraw gives the same result.
    chain({});
    Student& s = person();
    s.lastState = State::Go2Idle;
    s.NextToDo();  // would draw forever without the bound
    EXPECT_EQ(s.curState, State::Go2Idle);
}

TEST_F(StudentAgent, StateEntriesSetClipSpeedAndDestination)
{
    struct Case {
        State state;
        const char* clip;
        float base;
        MapPoint::Points* facility;
        std::size_t element;
    };
    const std::vector<Case> cases{
        {State::Go2Registr, "run", 12.5f, &points->RegistrationPos, 0},
        {State::Go2Toilet, "run", 12.5f, &points->ToiletPos, 0},
        {State::Go2DiningHall, "run", 12.5f, &points->DiningHallPos, 0},
        {State::Go2SubjectThree, "walk", 7.5f, &points->SubjectThreePos, 0},
        {State::Go2ZZJ, "walk", 7.5f, &points->LoaderCarPos, 0},
        {State::SubjectOneComplete, "walk", 7.5f, &points->SubjectOnePos, 1},
        {State::LilunComplete, "walk", 7.5f, &points->TheoryPos, 1},
        {State::Go2Medical, "limpwalk", 7.5f, &points->Yiwushi, 0},
    };
    for (bool ill : {false, true}) {
        for (const Case& c : cases) {
            Student& s = person();
            s.isIll = ill;
            s.ChangeState(c.state);
            // Illness halves the speed; dividing that out lets both rounds share one range, such
            // as 6.75 to 8.25 for a walk of 7.5.
            const float speed = s._ai->speed() / (ill ? 0.5f : 1.f);
            EXPECT_EQ(s.curState, c.state);
            EXPECT_EQ(s.data.curState, StateToInt(c.state));
            // Illness changes only the walk clip; a running student still runs, though at half
            // speed.
            EXPECT_EQ(clip(s), ill && std::string(c.clip) == "walk" ? "limpwalk" : c.clip) << StateToInt(c.state);
            EXPECT_GE(speed, c.base * 0.9f - 1e-4f);
            EXPECT_LE(speed, c.base * 1.1f + 1e-4f);
            // Element 0 of a facility is its entrance, used by going states, and element 1 its
            // exit, used by completed ones.
            EXPECT_EQ(s._ai->destination(), MapPoint::PositionOf(*c.facility, c.element));
            EXPECT_TRUE(s._ai->hasPath());
        }
    }
    // Staying states only record the state; the motorbike's going state keeps the destination.
    Student& s = person();
    const engine::Vector3 before = s._ai->destination();
    // The value 99 stands for a state without an entry action: it must be stored without
    // disturbing the walk.
    for (State stay : {State::DoSubjectOne, State::Go2Moto, StateFromInt(99)}) {
        s.ChangeState(stay);
        EXPECT_EQ(s._ai->destination(), before);
        EXPECT_EQ(s.data.curState, StateToInt(stay));
    }
}

TEST_F(StudentAgent, BecomingAPasserByResetsTheRecordAndJoinsThePassersByOnce)
{
    Student& s = person();
    s.data.SubjectTwoSpeed = 12.f;
    s.data.Repletion = 80.f;
    // The mask starts at 2 so that the check for 1 proves that the passer-by state sets it.
    s._seeker->setGraphMask(2);
    s.ChangeState(State::Npc);
    // Entering the state twice must not add the student to the passers-by twice.
    s.ChangeState(State::Npc);
    EXPECT_FLOAT_EQ(s.data.SubjectTwoSpeed + s.data.Repletion, 0.f);
    EXPECT_EQ(s._seeker->graphMask(), 1);
    EXPECT_EQ(s._ai->destination(), MapPoint::PositionOf(points->NpcPos, 0));
    EXPECT_EQ(clip(s), "walk");
    ASSERT_EQ(manager->Npcs.size(), 1u);
    EXPECT_EQ(manager->Npcs[0].get(), &s);
}

TEST_F(StudentAgent, Move2PosHandsTheCallbackOverOneFrameLaterAndFiresItOnce)
{
    Student& s = person();
    s.ChangeState(State::DoSubjectOne);  // a station's walk: no arrival action of its own
    int fired = 0;
    s.Move2Pos(s.transform().position(), [&fired](Student&) { ++fired; }, "walk");
    EXPECT_TRUE(s._ai->reachedEndOfPath());  // already there: arrival reported at once
    // The callback is held back for one frame, so the arrival reported within this very call
    // cannot use it up.
    EXPECT_FALSE(s._callback);
    frames(1);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(s._callback);
    frames(3);
    EXPECT_EQ(fired, 1);
    frames(10);
    EXPECT_EQ(fired, 1);

    // A walk there: fired on arrival, once.
    s.Move2Pos({3, 0, 0}, [&fired](Student& who) { fired += 10 + static_cast<int>(std::lround(who.transform().position().x)); }, "run");
    EXPECT_TRUE(s.IsMove());
    EXPECT_EQ(clip(s), "run");
    ASSERT_TRUE(until([&] { return fired > 1; }));
    // The count was 1, and the callback adds 10 plus the rounded x of 3, so 14 means it ran once
    // and at the target.
    EXPECT_EQ(fired, 14);
    EXPECT_FALSE(s.IsMove());
}

TEST_F(StudentAgent, WithoutAControllerTheStudentIdlesAndChoosesAgain)
{
    chain(AllBuilt);
    // The test depends on no controller serving this state; with one, the student would be handed
    // to it.
    ASSERT_EQ(FacilityController::ForGoingState(State::Go2SubjectOne), nullptr);
    Student& s = person();
    s.ChangeState(State::Go2SubjectOne);
    // Marking subject one as the last activity keeps the next draw from choosing it again, which
    // the wait below relies on.
    s.lastState = State::Go2SubjectOne;
    // The agent is switched off while he stands, so this marks the start of the pause.
    ASSERT_TRUE(until([&] { return !s._ai->isActiveAndEnabled(); }));
    EXPECT_EQ(s._seeker->graphMask(), 2);  // it reached the entrance
    EXPECT_TRUE(clip(s) == "lineup" || clip(s) == "idle2");
    ASSERT_TRUE(until([&] { return s.curState != State::Go2SubjectOne; }, 200));
    EXPECT_TRUE(s._ai->isActiveAndEnabled());
    EXPECT_EQ(s._seeker->graphMask(), 1);
    EXPECT_EQ(s.lastState, s.curState);
}

TEST_F(StudentAgent, ArrivalsDriveTheStudentOn)
{
    chain(AllBuilt);
    auto& heard = scene().createObject("Heard").addComponent<Recorder>(std::vector<std::string>{"MSG_RegistrComplete"});
    // Room for a single student lets the first passer-by in and makes the second find the school
    // full.
    manager->SetMaxStudentCount(1);

    // A passer-by reaching its point is admitted while there is room.
    Student& s = person();
    s.ChangeState(State::Npc);
    ASSERT_TRUE(until([&] { return s.curState == State::Go2Registr; }));
    // Admission moves him from one list to the other: he counts as a student and is no longer a
    // passer-by.
    EXPECT_EQ(manager->FakeStudentCount(), 1);
    EXPECT_TRUE(manager->Npcs.empty());
    // A second one finds the school full and walks on as a passer-by.
    Student& t = person({1, 0, 0});
    t.ChangeState(State::Npc);
    frames(90);
    EXPECT_EQ(t.curState, State::Npc);
    EXPECT_EQ(manager->Npcs.size(), 1u);

    // Leaving registration: announced before the walk to the exit, then the next choice there.
    s.ChangeState(State::RegistrComplete);
    ASSERT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(heard.heard[0].rfind("MSG_RegistrComplete:", 0), 0u);
    EXPECT_EQ(s._ai->destination(), MapPoint::PositionOf(points->RegistrationPos, 1));
    // The mask is set as if he were still inside the facility, to show that reaching the exit puts
    // it back to 1.
    s._seeker->setGraphMask(2);
    ASSERT_TRUE(until([&] { return s.curState != State::RegistrComplete; }));
    EXPECT_EQ(s._seeker->graphMask(), 1);

    // The motorbike's end chooses within the call.
    s.ChangeState(State::MotoComplete);
    EXPECT_NE(s.curState, State::MotoComplete);

    // An idle walk ends in a pause and a new choice.
    s.ChangeState(State::Go2Idle);
    // With idle as the last activity, the new choice must be a different one, so the wait can end.
    s.lastState = State::Go2Idle;
    ASSERT_TRUE(until([&] { return s.curState != State::Go2Idle; }));

    // A graduate walks to an entrance and is removed there.
    engine::Ref<Student> ref = &s;
    s.ChangeState(State::Graduate);
    const engine::Vector3 gate = s._ai->destination();
    EXPECT_TRUE(gate == MapPoint::PositionOf(points->EnterPos, 0) || gate == MapPoint::PositionOf(points->EnterPos, 1));
    EXPECT_TRUE(clip(s) == "walk" || clip(s) == "run");
    ASSERT_TRUE(until([&] { return !ref; }));
}

TEST_F(StudentAgent, AGraduateOnItsWayOutIgnoresTheStationThatServedIt)
{
    Student& s = person();
    s.ChangeState(State::DoSubjectOne);
    // Stopping switches the agent off, so the graduate's walk must switch it on again.
    s.StopMove({0, 90, 0}, false);
    s.ChangeState(State::Graduate);
    // The station's service ends after the exam let the student go.
    s.PlayMoneyEffect(5.f);
    // Once he is graduating, state changes, moves and stops from a station have no effect; only
    // the payment is still added to his gain.
    s.ChangeState(State::SubjectOneComplete);
    s.Move2Pos({2, 0, 2}, nullptr, "walk");
    s.StopMove({0, 0, 0}, true);
    EXPECT_EQ(s.curState, State::Graduate);
    EXPECT_TRUE(s._ai->isActiveAndEnabled());
    EXPECT_TRUE(s.IsMove());
    EXPECT_FLOAT_EQ(s.data.Gain, 5.f);
}

TEST_F(StudentAgent, MoneyEffectBubblesAndTheirCancellation)
{
    Student& s = person();
    s.PlayMoneyEffect(2.5f);
    // At double speed the payment uses the big effect instead of the normal one, while the gain
    // adds up the same way.
    engine->time().setTimeScale(2.f);
    s.PlayMoneyEffect(1.f);
    EXPECT_FLOAT_EQ(s.data.Gain, 3.5f);
    engine::GameObject* normal = scene().find("getMoney(Clone)");
    engine::GameObject* big = scene().find("bigGetMoney(Clone)");
    ASSERT_TRUE(normal && big);
    EXPECT_EQ(normal->transform().position(), (s.transform().position() + engine::Vector3{0, 6.5f, 0}));
    const engine::Ref<engine::GameObject> effect = normal;
    // Normal speed is restored so that the 95 frames give the effect a little over 3 s to vanish.
    engine->time().setTimeScale(1.f);
    frames(95);
    EXPECT_FALSE(effect);

    // One bubble request at a time; the pending one dies with the student.
    s.Delay2ShowToast(1.f, State::Graduate);
    EXPECT_TRUE(s.isShow);
    const engine::Tween first = s.toastTween;
    // Even a request with no delay is dropped while one is pending, and the first tween stays in
    // charge.
    s.Delay2ShowToast(0.f, State::Go2Toilet);
    EXPECT_TRUE(first.isActive());
    EXPECT_EQ(s.toastTween.isActive(), true);
    // 40 frames are about 1.3 s, past the 1 s delay, after which isShow is free for the next
    // request.
    frames(40);
    EXPECT_FALSE(s.isShow);
    s.ChangeState(State::Go2Idle);
    ASSERT_TRUE(until([&] { return !s._ai->isActiveAndEnabled(); }));  // the idle pause runs
    s.Delay2ShowToast(5.f, State::Graduate);
    const engine::Tween pause = s.idleTween;
    const engine::Tween bubble = s.toastTween;
    ASSERT_TRUE(pause.isActive() && bubble.isActive());
    // Both the idle pause and the bubble must be running here, so that destroying the student has
    // two tweens to cancel.
    scene().destroy(s.gameObject());
    frames(1);
    EXPECT_FALSE(pause.isActive());
    EXPECT_FALSE(bubble.isActive());
    // About 6.7 s more passes the 5 s delay, so a tween that survived would have fired on a
    // destroyed student.
    frames(200);
}

TEST_F(StudentAgent, HungerRunsOutsideThePassersByAndQueuesIdle)
{
    Student& s = person();  // a new passer-by: no hunger
    frames(6 * 30);
    EXPECT_FLOAT_EQ(s.data.Repletion, 50.f);
    s.ChangeState(State::RegistrComplete);
    // Two points lost in 11 s fit one point every 5 s, so the 6 s without loss above were long
    // enough to have shown one.
    frames(11 * 30);
    EXPECT_FLOAT_EQ(s.data.Repletion, 48.f);

    s.ChangeState(State::SubjectOne_QueueUp);
    EXPECT_EQ(clip(s), "idle1");
    EXPECT_TRUE(engine->routines().isRunning(s, "ChangeIdlePos"));
    // 15 s gives the queue's idle routine time to run before it is stopped.
    frames(15 * 30);
    // Any walk out of the queue must end the routine, or it would go on changing the clip of a
    // walking student.
    s.ChangeAnim("walk");
    EXPECT_FALSE(engine->routines().isRunning(s, "ChangeIdlePos"));
    s.HideShadow(true);
    EXPECT_FALSE(s.objShadow->activeSelf());
    s.HideShadow(false);
    EXPECT_TRUE(s.objShadow->activeSelf());
    ASSERT_TRUE(s.emoji);
}

}  // namespace
}  // namespace simtest
