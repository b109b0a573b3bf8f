/*
 * Checks what a level's goal, stop line, barrier, obstacle, pedestrian and parking bays do to the
 * car, and what the controller resets or holds back when a level loads, ends or is left. A test
 * loads one small level, jumps the car to a spot with place(), lets simulated time run with
 * seconds(), then reads the controller, the car's lives and the recorded panel openings. Load()
 * has to come first, because the car and course lookups go through the current level. A place()
 * costs one 0.02 s tick itself, so level time runs slightly ahead of the seconds a test adds up.
 */
#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/MSG.h"
#include "framework/bus/NotificationValue.h"
#include "engine/time/TweenManager.h"
#include "minigames/driving/CheWei.h"
#include "minigames/driving/CollisionCheck.h"
#include "minigames/driving/MoveObj.h"
#include "tests/minigames/driving/DrivingFixture.h"

#include <cmath>

namespace {

using drivingtest::DrivingFixture;

// Precondition: the object carries a ParticleSystem, because the component pointer is used
// directly.
bool playing(engine::GameObject& o)
{
    return o.getComponent<engine::ParticleSystem>()->isPlaying();
}

// The course objects' rules, one small fixture level each. The car stands 8.5 units before
// the goal line of lv901 with its front wheels (not its body) on the line.
class DrivingCourseTest : public DrivingFixture {};

TEST_F(DrivingCourseTest, AWheelOnTheGoalWinsOnce)
{
    Load(901);
    control->isMove = true;
    place(0.f, 8.5f);
    EXPECT_FALSE(control->isMove);
    EXPECT_FALSE(course("Goal").getComponent<engine::BoxCollider>()->enabled()) << "the shape is off at once";
    EXPECT_TRUE(playing(course("Goal/Effects")));
    EXPECT_EQ(vibrations(), 1);
    EXPECT_EQ(car().blood, 2) << "the body never touched a live goal";
    place(0.f, 0.f);
    place(0.f, 8.5f);
    // The two placements above already took 0.04 s, so the panel is still closed 0.94 s after the
    // win and open at 1.14 s, which brackets a delay of about one second.
    seconds(0.9f);
    EXPECT_EQ(opens(EUITYPE::UIFinish), 0);
    seconds(0.2f);
    EXPECT_EQ(opens(EUITYPE::UIFinish), 1);
    seconds(2.f);
    EXPECT_EQ(opens(EUITYPE::UIFinish), 1);
}

// The two lights run the same 20 s cycle ten seconds apart, so GreenLight turns red when Light
// turns green. A light's object is active while it is red and inactive in yellow and green.
TEST_F(DrivingCourseTest, TheStopLineCostsALifeOnlyWhileRed)
{
    Load(902);  // starts red: 5 s red, 3 s red ending, 2 s yellow, 5 s green, 3 s ending, 2 s yellow
    engine::GameObject& light = course("Light");
    engine::GameObject& startsGreen = course("GreenLight");
    EXPECT_FALSE(startsGreen.activeSelf());
    EXPECT_TRUE(playing(course("Lamp/E0")));
    EXPECT_TRUE(playing(course("Light/RedGlow")));
    place(0.f, 8.f);
    EXPECT_EQ(control->curBlood, 1);
    EXPECT_EQ(livesRefreshed, 1);
    EXPECT_EQ(vibrations(), 0) << "a light costs a life without vibration";
    // Backing off the line ends the contact, so the later placement on it counts as a fresh
    // crossing.
    place(0.f, 0.f);

    // Load and two placements have used 0.06 s, so the checks below fall just past the changes at
    // 5, 8 and 10 s.
    seconds(5.f);  // red ending
    EXPECT_TRUE(light.activeSelf());
    EXPECT_TRUE(playing(course("Lamp/E1")));
    EXPECT_TRUE(playing(course("Light/EndGlow")));
    seconds(3.f);  // yellow
    EXPECT_FALSE(light.activeSelf());
    EXPECT_TRUE(playing(course("Lamp/E2")));
    seconds(2.f);  // green
    EXPECT_TRUE(playing(course("Lamp/E4")));
    EXPECT_FALSE(playing(course("Lamp/E0")));
    place(0.f, 8.f);
    place(0.f, 0.f);
    EXPECT_EQ(control->curBlood, 1) << "crossing on green costs nothing";
    EXPECT_TRUE(startsGreen.activeSelf()) << "green 5 s, ending 3 s, yellow 2 s, then red";
    seconds(10.f);  // the next red
    EXPECT_TRUE(light.activeSelf());
    EXPECT_TRUE(playing(course("Lamp/E0")));

    place(0.f, 8.f);  // the last life
    EXPECT_EQ(control->curBlood, 0);
    seconds(1.1f);
    EXPECT_EQ(opens(EUITYPE::UILose), 1);
}

// One approach starts a cycle that needs no car afterwards. The arm swings at 90 degrees a second
// from 2 to 3 s, holds until 7 s and is back by 8 s, so the 5 s count from the start of the swing.
// The next 2 s wait likewise counts from the start of the return: at 9.6 s the arm is 0.6 s into
// its second swing, at -54.
TEST_F(DrivingCourseTest, ABarrierOnceApproachedKeepsCycling)
{
    Load(903);  // barrier at z 6, near within 3, waits 2 s, stays up 5 s
    engine::GameObject& arm = course("Barrier/Arm");
    // Folds a reading above 180 to its negative equivalent, so 315 compares as -45.
    auto angle = [&] {
        float x = arm.transform().localEulerAngles().x;
        return x > 180.f ? x - 360.f : x;
    };
    seconds(3.f);
    EXPECT_NEAR(angle(), 0.f, 0.5f) << "not near yet";
    place(0.f, 3.5f);
    place(0.f, -20.f);  // the car is gone again
    struct Mark {
        float at;
        float angle;
    };
    const Mark marks[] = {{1.9f, 0.f}, {2.5f, -45.f}, {3.1f, -90.f}, {6.9f, -90.f},
                          {7.5f, -45.f}, {8.1f, 0.f}, {9.6f, -54.f}, {10.1f, -90.f}};
    float now = 0.f;
    for (const Mark& m : marks) {
        // Marks are absolute times, so just the gap since the previous one is run: 1.9 s, then 0.6
        // s.
        seconds(m.at - now);
        now = m.at;
        // One tick is 1.8 degrees of swing, which the tolerance of 3 absorbs.
        EXPECT_NEAR(angle(), m.angle, 3.f) << "at " << m.at << " s";
    }
}

TEST_F(DrivingCourseTest, AnObstacleBobsAndTwoHitsWithinTheGraceCostOneLife)
{
    Load(904);
    engine::GameObject& bobber = course("Bobber");
    struct Mark {
        float at;
        float z;
    };
    // The samples stand on both sides of each move, leaving the exact moment of the move open: it
    // may return anywhere between 3.4 and 4 s.
    const Mark marks[] = {{0.5f, -0.018f}, {3.4f, -0.018f}, {4.f, 0.f}, {5.9f, 0.f}, {6.5f, -0.018f}};
    float now = 0.f;
    for (const Mark& m : marks) {
        seconds(m.at - now);
        now = m.at;
        EXPECT_NEAR(bobber.transform().localPosition().z, m.z, 1e-3f) << "at " << m.at << " s";
    }

    place(-10.f, 0.f);  // into the stone
    EXPECT_EQ(car().blood, 1);
    EXPECT_EQ(vibrations(), 1);
    engine::Camera& camera = *rig->getComponentInChildren<engine::Camera>();
    EXPECT_TRUE(engine::TweenManager::current().isTweening(camera)) << "the camera punch";
    place(-10.f, -8.f);
    seconds(1.f);
    place(-10.f, 0.f);  // within 2 s of the first hit
    EXPECT_EQ(car().blood, 1);
    EXPECT_EQ(livesRefreshed, 2) << "every contact refreshes the HUD";
    place(-10.f, -8.f);
    // The third contact comes 2.58 s after the first but 1.54 s after the second, so it costs a
    // life only if the ignored contact did not restart the 2 s grace.
    seconds(1.5f);
    place(-10.f, 0.f);
    EXPECT_EQ(car().blood, 0);
    EXPECT_EQ(control->curBlood, 0);
    EXPECT_FALSE(control->isMove);
    seconds(1.1f);
    EXPECT_EQ(opens(EUITYPE::UILose), 1);
}

TEST_F(DrivingCourseTest, APedestrianWalksWaitsAndTurnsOnItsTimeline)
{
    Load(905);  // from z 0 to z 2 at 1 unit/s, waits 1 s at the start and the end, 2 s back home
    engine::GameObject& walker = course("Walker");
    auto& mover = *walker.getComponent<MoveObj>();
    struct Mark {
        float at;
        float z;
        bool moving;
    };
    // Out from 1 to 3 s, standing until 4, home by 6, standing until 8. At 5 s the walker is
    // therefore halfway back, and 9 s is one second into its second round.
    const Mark marks[] = {{0.9f, 0.f, false}, {2.f, 1.f, true},  {3.5f, 2.f, false}, {5.f, 1.f, true},
                          {6.5f, 0.f, false}, {7.9f, 0.f, false}, {9.f, 1.f, true}};
    float now = 0.f;
    for (const Mark& m : marks) {
        seconds(m.at - now);
        now = m.at;
        EXPECT_NEAR(walker.transform().localPosition().z, m.z, 0.05f) << "at " << m.at << " s";
        EXPECT_EQ(mover.isMove, m.moving) << "at " << m.at << " s";
    }
    place(10.f, 1.f);  // in its way
    EXPECT_EQ(car().blood, 1);
}

TEST_F(DrivingCourseTest, ParkingWantsBothSensorsOnTheirTargets)
{
    Load(906);  // "Spot" at z 10 is directional; "Loose" at x 30 accepts either way round
    EXPECT_EQ(course("Loose/TargetBack").tag(), "Forward");
    EXPECT_EQ(course("Spot/TargetBack").tag(), "Back");

    // This jump goes straight into the bay and skips the arming strip, since place() moves the car
    // without a path between the two spots.
    place(30.f, 10.f);
    EXPECT_FALSE(control->isCheckRay) << "sensors stay off until a wheel enters a course trigger";
    step(5);
    EXPECT_EQ(opens(EUITYPE::UIFinish), 0);
    place(30.f, 6.f);  // front wheels over the arming strip
    EXPECT_TRUE(control->isCheckRay);
    place(30.f, 10.f);  // only the forward sensor finds its tag here
    step(5);
    EXPECT_FALSE(control->isWin);

    // The same strip-then-bay order on the directional bay, where the win also switches the
    // sensors off again.
    place(0.f, 6.f);
    place(0.f, 10.f);
    EXPECT_TRUE(control->isWin);
    EXPECT_FALSE(control->isCheckRay);
    EXPECT_TRUE(playing(course("Spot/CheWei/Effects")));
    seconds(1.1f);
    EXPECT_EQ(opens(EUITYPE::UIFinish), 1);
}

// ---- level state across loads and ends ----

TEST_F(DrivingCourseTest, ALoadBuildsOneLevelAndResetsWhatTheLastOneLeft)
{
    Load(901);
    // A child that belongs to no level: loading has to clear all of GameTrans, not just the level
    // the controller knows.
    scene().createObject("Leftover", trans);
    control->isMove = true;
    control->isCheckRay = true;
    control->curSpeed = 3.f;
    control->dir = -1;
    SteeringWheel::axis = 0.7f;
    place(-10.f, 0.f);  // a life lost
    // This reference does not keep the old level alive; it turns false once the object is
    // destroyed.
    engine::Ref<engine::GameObject> old = control->objLv;

    control->LoadMap();
    control->LoadMap();  // twice in one frame: the newest level must outlive the frame
    step(1);
    EXPECT_FALSE(old);
    ASSERT_TRUE(control->objLv);
    EXPECT_EQ(trans->childCount(), 1u);
    EXPECT_FALSE(control->isMove);
    EXPECT_FALSE(control->isCheckRay);
    EXPECT_FLOAT_EQ(control->curSpeed, 0.f);
    EXPECT_FLOAT_EQ(SteeringWheel::axis, 0.f);
    EXPECT_EQ(control->dir, 1);
    EXPECT_TRUE(control->isFirstClick);
    EXPECT_EQ(control->curBlood, 2) << "the car's own lives";
    // One HUD opening from Load and one from each of the two LoadMap calls.
    EXPECT_EQ(opens(EUITYPE::UIGamming), 3);
}

TEST_F(DrivingCourseTest, ALevelEndsOnceWhicheverEndComesFirst)
{
    {
        SCOPED_TRACE("won, then hit");
        Load(901);
        place(0.f, 8.5f);
        place(-10.f, 0.f);
        EXPECT_EQ(car().blood, 2);
        // Forcing the flag on shows that the ended level itself holds the car still, not a cleared
        // isMove.
        control->isMove = true;
        step(5);
        EXPECT_FLOAT_EQ(carObject().transform().position().z, 0.f) << "nothing drives a won level";
        seconds(1.1f);
        EXPECT_EQ(opens(EUITYPE::UIFinish), 1);
        EXPECT_EQ(opens(EUITYPE::UILose), 0);
    }
    // The finish panel recorded above would otherwise break the zero expected below.
    opened.clear();
    {
        SCOPED_TRACE("lost, then on the goal");
        Load(901);
        place(-10.f, 0.f);
        place(-10.f, -8.f);
        // With the placements, the second hit lands 2.14 s after the first, past the 2 s grace,
        // and takes the last life.
        seconds(2.1f);
        place(-10.f, 0.f);
        EXPECT_EQ(car().blood, 0);
        place(0.f, 8.5f);
        // A win would have switched this shape off, so it shows that the lost level ignored the
        // goal.
        EXPECT_TRUE(course("Goal").getComponent<engine::BoxCollider>()->enabled());
        seconds(1.1f);
        EXPECT_EQ(opens(EUITYPE::UILose), 1);
        EXPECT_EQ(opens(EUITYPE::UIFinish), 0);
    }
}

TEST_F(DrivingCourseTest, LeavingDuringTheEndDelayOpensNoPanel)
{
    Load(901);
    place(0.f, 8.5f);
    seconds(0.5f);
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::MiniGame, GF::MVC::NotificationValue(false));
    seconds(0.2f);
    root->setActive(false);  // the return switches the tree off 0.5 s after the leave
    // The root went off 0.7 s after the win, inside the end delay; another second runs past it, so
    // a delay still pending would show its panel.
    seconds(1.f);
    EXPECT_EQ(opens(EUITYPE::UIFinish), 0);

    opened.clear();
    // The root is off here, so Load builds the level by switching it on rather than by calling
    // LoadMap.
    Load(901);  // the next visit ends normally again
    place(0.f, 8.5f);
    seconds(1.1f);
    EXPECT_EQ(opens(EUITYPE::UIFinish), 1);
}

}  // namespace

namespace {

using drivingtest::DrivingFixture;

class DrivingSoundTest : public DrivingFixture {};

TEST_F(DrivingSoundTest, TheReturnSilencesTheCarsLoopingSounds)
{
    engine::GameObject& audio = scene().createObject("AudioManager");
    // The manager, its sources and the clip names are set before Load, because the car's start
    // already plays its idle loop through them.
    auto& manager = audio.addComponent<AudioManager>();
    manager.bgmSource = &audio.addComponent<engine::AudioSource>();
    manager.soundSource = &audio.addComponent<engine::AudioSource>();
    control->ac_car = {"汽车静止时", "汽车循环行驶", ""};
    Load(903);
    seconds(0.6f);  // the start's idle loop is on
    ASSERT_EQ(manager._dicSource.size(), 1u);
    // Bound before the stop, so the same source can be examined afterwards whatever the manager
    // does with its list.
    engine::AudioSource& idle = *manager._dicSource[0].first;
    EXPECT_TRUE(idle.isPlaying());

    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::StopMiniAudio);
    EXPECT_FALSE(idle.isPlaying());
    EXPECT_FALSE(idle.clip) << "no looping source of the course is left armed for the map";
    EXPECT_TRUE(manager.soundSource->enabled());
}

}  // namespace
