/*
 * Steps the engine frame by frame and compares the coaches' patrol with a timetable worked out by
 * hand. A coach takes his post on his first frame, Work sends him round three points offset from
 * it, and PlayIdleAnim walks him back. The timing tests read the clock straight after Work, so
 * every later time counts from the start of the patrol. The receptionist, who stays put, only has
 * her clips checked.
 */
#include "support/EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/media/ClipPlayer.h"
#include "engine/time/Time.h"
#include "framework/client/MyClient.h"
#include "simulation/staff/Cocah4Four.h"
#include "simulation/staff/Coach4One.h"
#include "simulation/staff/Receptionist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Vector3;

class Coaches : public testsupport::EngineTest {
protected:
    // SceneIndex is static and would otherwise carry the last map of one test into the next.
    ~Coaches() override { MyClient::SceneIndex = 0; }

    // A staff model of type T at `post`, placed the way the equipment places one, and started.
    template <class T>
    T& place(Vector3 post = {10.f, 0.f, 20.f})
    {
        engine::GameObject& o = scene().createObject("coach");
        // The position must be set before the first frame, because the coach records his post then
        // and every patrol point is offset from it.
        o.transform().setPosition(post);
        auto& player = o.addComponent<engine::ClipPlayer>();
        // The teach clip needs its real length, since the coach teaches for 3.267 s at each end
        // and the timetable counts on it.
        for (const char* clip : {"idle1", "walk", "teach", "usepc2"})
            player.addClip(engine::AnimationClip{clip, clip == std::string("teach") ? 3.267f : 1.f, true, {}});
        T& staff = o.addComponent<T>();
        staff.InitData(GF::StaffData(), {"idle1"});
        frames(1);
        return staff;
    }

    float now() const { return engine->time().time(); }
    // Plays until `seconds` of game time have passed since `from`.
    void playUntil(float from, float seconds)
    {
        while (now() - from < seconds - 1e-4f) engine->tick();
    }
    static float distance(Vector3 a, Vector3 b) { return (a - b).length(); }
    static std::string clipOf(GF::Staff& s) { return s.m_Anim->currentClip(); }
};

// One round is 1 s to A, a lesson, 2 s to B, a lesson and 1 s to C, with 0.01 s added to each
// walk: 10.564 s in all.
constexpr float Cycle = 1.01f + 3.267f + 2.01f + 3.267f + 1.01f;

TEST_F(Coaches, APatrolWalksItsThreePointsInTimeAndNeverPassesThePost)
{
    struct Case {
        const char* name;
        bool four;
        int map;
        Vector3 a, b, c;  // from the post
    };
    for (const Case& k : {Case{"subject one, first map", false, 0, {2.5f, 0.1f, -5}, {2.5f, 0.1f, 5}, {2.5f, 0.1f, 0}},
                          Case{"subject one, second map", false, 1, {5, 0.1f, -5}, {5, 0.1f, 5}, {5, 0.1f, 0}},
                          Case{"subject one, third map", false, 2, {5, 0.1f, -5}, {5, 0.1f, 5}, {5, 0.1f, 0}},
                          Case{"subject four", true, 0, {-5, 0.1f, -2.5f}, {5, 0.1f, -2.5f}, {0, 0.1f, -2.5f}}}) {
        SCOPED_TRACE(k.name);
        MyClient::SceneIndex = k.map;
        PacingCoach& coach = k.four ? static_cast<PacingCoach&>(place<Cocah4Four>()) : place<Coach4One>();
        const Vector3 post = coach.bornPos;
        coach.Work();
        const float t0 = now();
        // Each walk as it sets off: when, from where, to where. Two rounds.
        struct Walk {
            float at;
            Vector3 from, to;
        };
        // Work fills path before any frame runs, so the first walk can be noted at time 0.
        std::vector<Walk> walks{{0.f, coach.path[0], coach.path[1]}};
        float nearest = 1e9f;
        // The seventh walk is due at 21.128 s and may be 13 frames late, about 21.56 s; the loop
        // runs to 21.628 s and so still catches it.
        while (now() - t0 < 2.f * Cycle + 0.5f) {
            engine->tick();
            // A changed target marks a new walk, which works because no two walks in a row share a
            // target.
            if (distance(coach.path[1], walks.back().to) > 1e-4f) walks.push_back({now() - t0, coach.path[0], coach.path[1]});
            // The first second is left out because that walk starts at the post itself.
            if (now() - t0 > 1.f) nearest = std::min(nearest, distance(coach.transform().position(), post));
        }
        const Vector3 a = post + k.a, b = post + k.b, c = post + k.c;
        // A walk sets off once the walk and lesson before it are over: 1.01 + 3.267 = 4.277, then
        // 4.277 + 2.01 + 3.267 = 9.554. The second round goes from C straight to A, not by way of
        // the post.
        const std::vector<Walk> expected{{0.f, post, a},
                                         {4.277f, a, b},
                                         {9.554f, b, c},
                                         {Cycle, c, a},
                                         {Cycle + 4.277f, a, b},
                                         {Cycle + 9.554f, b, c},
                                         {2.f * Cycle, c, a}};
        ASSERT_EQ(walks.size(), expected.size());
        for (std::size_t i = 0; i < walks.size(); ++i) {
            // A wait ends on the first frame past it: up to a frame late per wait so far.
            EXPECT_NEAR(walks[i].at, expected[i].at, (1.f / 30.f) * static_cast<float>(2 * i + 1)) << "walk " << i;
            EXPECT_LT(distance(walks[i].from, expected[i].from), 0.05f) << "walk " << i;
            EXPECT_LT(distance(walks[i].to, expected[i].to), 1e-4f) << "walk " << i;
        }
        // The patrol line runs 2.5 from the post in the first and last case and 5 in the others,
        // so a detour through the post would fall below 2.4.
        EXPECT_GT(nearest, 2.4f) << "he passed his post";
        scene().destroyImmediate(coach.gameObject());
    }
}

TEST_F(Coaches, HeTeachesFacingTheClassAtEachEnd)
{
    Coach4One& coach = place<Coach4One>();
    // He starts turned by 45 degrees so that the zero rotation checked below must come from the
    // patrol.
    coach.transform().setEulerAngles({0.f, 45.f, 0.f});
    coach.Work();
    const float t0 = now();
    struct Sample {
        float at;
        const char* clip;
        Vector3 where;  // from the post, while he stands
    };
    // He teaches at A from 1.01 to 4.277 s, walks until 6.287 s and teaches at B until 9.554 s, so
    // each sample falls well inside its phase.
    for (const Sample& s : {Sample{2.5f, "teach", {2.5f, 0.1f, -5.f}}, Sample{5.f, "walk", {}},
                            Sample{8.f, "teach", {2.5f, 0.1f, 5.f}}}) {
        playUntil(t0, s.at);
        EXPECT_EQ(clipOf(coach), s.clip) << "at " << s.at;
        if (std::string(s.clip) != "teach") continue;
        EXPECT_LT(distance(coach.transform().position(), coach.bornPos + s.where), 0.01f) << "at " << s.at;
        EXPECT_LT(distance(coach.transform().localEulerAngles(), {}), 1e-3f) << "at " << s.at;
    }
}

TEST_F(Coaches, WorkTwiceIsOnePatrolAndWorkOnTheWayBackIsIgnored)
{
    Coach4One& coach = place<Coach4One>();
    const Vector3 post = coach.bornPos;
    const Vector3 a = post + Vector3{2.5f, 0.1f, -5.f};
    coach.Work();
    const float t0 = now();
    playUntil(t0, 2.f);
    coach.Work();  // while teaching at A: a second patrol would walk to A again and teach longer
    // One second into the 2 s walk from A to B he is halfway, at z offset 0; a restarted patrol
    // would have him elsewhere.
    playUntil(t0, 5.277f);
    EXPECT_LT(distance(coach.transform().position(), post + Vector3{2.5f, 0.1f, 0.f}), 0.1f);

    // The walk home takes about 1 s, and isWork stays true until he arrives, which is what makes a
    // Work call on the way have no effect.
    coach.PlayIdleAnim();
    const float back = now();
    playUntil(back, 0.5f);
    coach.Work();  // ignored: he is still walking back
    EXPECT_TRUE(coach.isWork);
    playUntil(back, 1.05f);
    EXPECT_LT(distance(coach.transform().position(), post), 0.01f);
    EXPECT_FALSE(coach.isWork);
    EXPECT_EQ(clipOf(coach), "idle1");
    // Waiting on shows that the ignored call was dropped and not kept for his arrival.
    playUntil(back, 3.f);
    EXPECT_LT(distance(coach.transform().position(), post), 0.01f) << "no patrol started";

    // Back at his post a new Work starts the patrol from the beginning.
    coach.Work();
    // At 2 s he is in the lesson at A, which proves that the patrol began with its first walk.
    playUntil(now(), 2.f);
    EXPECT_LT(distance(coach.transform().position(), a), 0.1f);
}

TEST_F(Coaches, IdleBeforeHisPostIsKnownIdlesInPlace)
{
    engine::GameObject& o = scene().createObject("coach");
    o.transform().setPosition({3.f, 0.f, 3.f});
    auto& player = o.addComponent<engine::ClipPlayer>();
    player.addClip(engine::AnimationClip{"idle1", 1.f, true, {}});
    Coach4One& coach = o.addComponent<Coach4One>();
    // No frame has run, so no post is recorded and there is nowhere to walk back to; idling may
    // only switch the clip.
    coach.InitData(GF::StaffData(), {"idle1"});  // placement idles him before his first frame
    EXPECT_FALSE(coach.isInit);
    EXPECT_EQ(clipOf(coach), "idle1");
    // 40 frames outlast the 1 s walk home, so a wrongly started one would have moved him.
    frames(40);
    EXPECT_LT(distance(o.transform().position(), {3.f, 0.f, 3.f}), 1e-4f);
}

TEST_F(Coaches, TheReceptionistTypesWhileSheWorks)
{
    Receptionist& r = place<Receptionist>();
    EXPECT_EQ(clipOf(r), "idle1");
    r.Work();
    EXPECT_EQ(clipOf(r), "usepc2");
    r.PlayIdleAnim();
    EXPECT_EQ(clipOf(r), "idle1");
}

}  // namespace
