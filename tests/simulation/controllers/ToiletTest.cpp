/*
 * Checks how a toilet building serves men and women from separate places and separate queues, with
 * a shared basin afterwards. SplitQueue divides one row of points between the two sexes. The visit
 * tests then follow a student from arrival through a urinal or stall to the basin, or into the
 * queue when its side is busy. The remaining tests cover the direction women face on one map and
 * the clip change when a stall is upgraded under its user.
 */
#include "ServicesFixture.h"

#include "framework/client/MyClient.h"

#include <gtest/gtest.h>

#include <cmath>

namespace simtest {
namespace {

class Toilets : public ServicesTest {
protected:
    // SceneIndex is static and outlives the test, so it goes back to 0 or a later test would run
    // on the map set here.
    ~Toilets() override { MyClient::SceneIndex = 0; }
};

// The element indices of a split of `length` points.
std::pair<std::vector<int>, std::vector<int>> Split(const MapPoint::Points& all, int length)
{
    // Copies only the first points of the row, so that one array serves every length in the table.
    const MapPoint::Points points(all.begin(), all.begin() + length);
    FacilityController::Slots men, women;
    Toilet::SplitQueue(points, men, women);
    auto indices = [&](const FacilityController::Slots& slots) {
        std::vector<int> out;
        // Finds each slot's point by identity, not by position, so the result shows exactly which
        // elements went to which queue.
        for (const auto& slot : slots)
            for (int i = 0; i < length; ++i)
                if (points[static_cast<std::size_t>(i)].get() == slot.QueueUpPoint.get()) out.push_back(i);
        return out;
    };
    return {indices(men), indices(women)};
}

// The first two points belong to neither queue and the rest are halved, with an odd one going to
// the men. Of 9 points 7 remain: 2 to 5 for men and 6 to 8 for women. With 3 points the women get
// none, and with 2 both queues are empty.
TEST_F(Toilets, TheQueuePlacesSplitIntoMenFromTheFrontAndWomenFromTheBackNeverBoth)
{
    struct Case {
        int length;
        std::vector<int> men, women;
    };
    facilityArray(points->ToiletPos, {0, 0, -40}, 8);
    const MapPoint::Points all = points->ToiletPos;  // 10 points
    for (const Case& c : {Case{10, {2, 3, 4, 5}, {6, 7, 8, 9}}, Case{8, {2, 3, 4}, {5, 6, 7}},
                          Case{9, {2, 3, 4, 5}, {6, 7, 8}}, Case{4, {2}, {3}}, Case{3, {2}, {}}, Case{2, {}, {}}}) {
        SCOPED_TRACE(c.length);
        const auto [men, women] = Split(all, c.length);
        EXPECT_EQ(men, c.men);
        EXPECT_EQ(women, c.women);
    }
}

// The place and the basin each add 5 to the student's gain, so it reads 5 after the first and 10
// after the wash. Without a free basin the visit completes at once with 5.
TEST_F(Toilets, EachSexGetsItsOwnPlacesThenABasinWhenOneIsFree)
{
    struct Case {
        const char* name;
        int sex;
        bool basinFree;
        State atPlace;
        State afterPlace;
    };
    // One urinal and one stall for men, one stall for women, one basin.
    for (const Case& c : {Case{"a man takes the first men's place, a urinal", 1, true, State::DoUrinal, State::DoUrinal},
                          Case{"a woman takes a women's stall", 2, true, State::DoToilet, State::DoToilet},
                          Case{"no free basin: the visit ends unwashed", 2, false, State::DoToilet,
                               State::ToiletComplete}}) {
        SCOPED_TRACE(c.name);
        clearSchool();
        Toilet& t = toilet(1, 1, 1, 1, 2);
        // Marking the only basin as working before the arrival makes the student find none free
        // when leaving the stall.
        if (!c.basinFree) t._washing[0]->data->IsWork = true;
        Student& s = arriveAs(points->ToiletPos, State::Go2Toilet, c.sex);
        EXPECT_EQ(s.curState, c.atPlace);
        Station& place = c.sex == 1 ? static_cast<Station&>(*t._man[0]) : static_cast<Station&>(*t._woman[0]);
        EXPECT_TRUE(place.data->IsWork);
        ASSERT_TRUE(until([&] { return !place.data->IsWork; }, 900));
        EXPECT_FLOAT_EQ(s.data.Gain, 5.f);
        // During the wash the student keeps its place's state; the wash ends the visit.
        EXPECT_EQ(s.curState, c.afterPlace);
        // Holds in every case: the basin is working either for this student or because the setup
        // marked it so.
        EXPECT_EQ(t._washing[0]->data->IsWork, true);
        EXPECT_FALSE(t.IsListed(s));
        if (c.basinFree) {
            ASSERT_TRUE(until([&] { return s.curState == State::ToiletComplete; }, 900));
            EXPECT_FLOAT_EQ(s.data.Gain, 10.f);
            EXPECT_FALSE(t._washing[0]->data->IsWork);
        }
    }
}

// The first man takes the urinal, the next two fill the men's queue, and the fourth is sent to
// idle without being listed. The woman arrives after him and still gets her stall, because a full
// men's side does not count against her.
TEST_F(Toilets, AFullSideSendsItsNewcomersElsewhereWhileTheOtherSideStillQueues)
{
    // One place each, four queue places: two for men, two for women.
    Toilet& t = toilet(1, 0, 1, 0, 4);
    ASSERT_EQ(t.data->QueueUpData.size(), 2u);
    ASSERT_EQ(t.WomanQueueUpData.size(), 2u);
    std::vector<Student*> men;
    for (int i = 0; i < 4; ++i) men.push_back(&arriveAs(points->ToiletPos, State::Go2Toilet, 1));
    Student& woman = arriveAs(points->ToiletPos, State::Go2Toilet, 2);
    EXPECT_EQ(men[0]->curState, State::DoUrinal);
    EXPECT_EQ(t.data->QueueUpData[0].student.get(), men[1]);
    EXPECT_EQ(t.data->QueueUpData[1].student.get(), men[2]);
    EXPECT_EQ(men[3]->curState, State::Go2Idle);
    EXPECT_FALSE(t.IsListed(*men[3]));
    EXPECT_EQ(woman.curState, State::DoToilet);
    // The first waiting man gets the urinal when it frees; the one behind moves up.
    ASSERT_TRUE(until([&] { return men[1]->curState == State::DoUrinal; }, 900));
    // The new state alone is not enough; the man must also have stopped walking before his move to
    // the front is complete.
    ASSERT_TRUE(until([&] { return men[2]->curState == State::Toilet_QueueUp && !men[2]->IsMove(); }));
    EXPECT_EQ(t.data->QueueUpData[0].student.get(), men[2]);
}

// Only a woman on map index 1 faces yaw 0. A man there, and women on indexes 0 and 2, face 180.
TEST_F(Toilets, WomenOnMap2FaceTheOtherWayInTheQueue)
{
    for (auto [map, sex, yaw] : {std::tuple{1, 2, 0.f}, {1, 1, 180.f}, {0, 2, 180.f}, {2, 2, 180.f}}) {
        SCOPED_TRACE(std::to_string(map) + "/" + std::to_string(sex));
        // Set before the toilet is built and the student arrives, so both see the intended map.
        MyClient::SceneIndex = map;
        clearSchool();
        // With no urinal, stall or basin built, the student has nowhere to go but the queue.
        Toilet& t = toilet(0, 0, 0, 0, 2);
        Student& s = arriveAs(points->ToiletPos, State::Go2Toilet, sex);
        ASSERT_TRUE(until([&] { return s.curState == State::Toilet_QueueUp && !s.IsMove(); }));
        EXPECT_NEAR(std::fmod(s.transform().eulerAngles().y + 360.f, 360.f), yaw, 0.01f);
        EXPECT_TRUE(t.IsListed(s));
    }
}

TEST_F(Toilets, AStallUpgradedToTheThirdLevelSeatsItsUserOnTheNewToilet)
{
    struct Case {
        const char* name;
        bool urinal;
        int from;
        const char* clip;
    };
    for (const Case& c : {Case{"a stall of level 2 becomes a seated toilet", false, 2, "europeantoilet"},
                          Case{"a urinal never changes its user's clip", true, 2, "urinal"},
                          Case{"a stall of level 1 stays a squat toilet at 2", false, 1, "squattoilet"}}) {
        SCOPED_TRACE(c.name);
        clearSchool();
        Toilet& t = toilet(c.urinal ? 1 : 0, c.urinal ? 0 : 1, 0, 0, 0, 30);
        // Each case builds either one urinal or one men's stall, so index 0 is that place in both.
        ToiletPlace& place = *t._man[0];
        place.data->Level = c.from;
        Student& s = arriveAs(points->ToiletPos, State::Go2Toilet, 1);
        // Waits until the student has stopped and its agent is switched off, so that the upgrade
        // happens while the place is in use.
        ASSERT_TRUE(until([&] { return !s.IsMove() && s._ai && !s._ai->enabled(); }));
        // The level is raised before LevelUp is called, so the place already holds the new one.
        // Going from 2 to 3 swaps the clip, while 1 to 2 keeps the squat toilet's.
        place.data->Level = c.from + 1;
        place.LevelUp();
        EXPECT_EQ(clip(s), c.clip);
    }
}

}  // namespace
}  // namespace simtest
