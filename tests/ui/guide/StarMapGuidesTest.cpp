// The star and map guides on the real game: the first star's free staff renewal and the map list,
// the way to a newly opened map, and the arrival on it with the camera's glide.
#include "LaterGuideGame.h"

#include "engine/camera/Camera.h"
#include "ui/main/UIMain.h"
#include "ui/management/StaffItem.h"
#include "ui/management/StaffMarketItem.h"
#include "ui/management/UISatffMarket.h"
#include "ui/management/UIStudentInfo.h"
#include "ui/maps/MapGuideChildOne.h"
#include "ui/maps/UICloud.h"
#include "ui/maps/UIMapGuide.h"

#include <algorithm>
#include <vector>

namespace {

using guidetest::LaterGuideTest;

std::vector<std::string> Candidates(const UISatffMarket& market)
{
    std::vector<std::string> names;
    for (const GF::StaffData& s : market.staffs) names.push_back(s.Name);
    return names;
}

TEST_F(LaterGuideTest, TheFirstStarRenewsAStaffMarketForFreeThenShowsTheMapList)
{
    ASSERT_TRUE(started);
    ASSERT_NE(Request(6), nullptr);
    EXPECT_EQ(game.Prefs().getInt("StarGuide1", 0), 1);
    EXPECT_EQ(WrittenText(), Text("130009"));
    Next();
    UIMain* main = uitest::UiGame::Main();
    EXPECT_TRUE(HandOn(main->btnStaff.get()));
    EXPECT_FLOAT_EQ(Hand()->transform().localEulerAngles().z, UIGuide::kHandTurn);
    TapHand();
    ASSERT_NE(Shown<UIStudentInfo>(EUITYPE::UIStudentInfo), nullptr);
    game.RunFor(0.3f);
    TapHand();  // the first staff slot of the staff tab
    UISatffMarket* market = Shown<UISatffMarket>(EUITYPE::UIStaffMarket);
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(market->FreeRefresh->activeSelf());
    EXPECT_EQ(WrittenText(), Text("130010"));
    Next();
    EXPECT_TRUE(HandOn(market->AdRefresh.get()));
    const std::vector<std::string> before = Candidates(*market);
    TapHand();
    EXPECT_TRUE(GuideGone());
    EXPECT_NE(Candidates(*market), before);  // renewed at once, without an offer
    EXPECT_TRUE(market->needEnterGuide);
    EXPECT_FALSE(market->FreeRefresh->activeSelf());

    // Closing that market closes the school-info panel and asks for guide 7.
    game.RunFor(0.5f);
    market->Close();
    ASSERT_TRUE(game.RunUntil([] { return Guide() != nullptr; }, 3.f));
    EXPECT_EQ(Guide()->GuideType, 7);
    EXPECT_EQ(Shown<UIStudentInfo>(EUITYPE::UIStudentInfo), nullptr);
    EXPECT_EQ(WrittenText(), Text("130011"));
    Next();
    EXPECT_TRUE(HandOn(main->btnScene.get()));
    TapHand();
    EXPECT_TRUE(GuideGone());
    EXPECT_NE(Shown<UIMapGuide>(EUITYPE::UIMapGuide), nullptr);
}

// Five stars lead to the list's second row (map 3), nine over all maps to its third (map 2).
TEST(StarMapGuides, TheNewMapGuidesGoThroughTheMapListToTheirRow)
{
    struct Case {
        int type;
        int stars;
        const char* key;
        int value;
        const char* text;
        std::size_t row;
        int rowId;
        bool goEvent;
    };
    const Case cases[] = {{8, 5, "StarGuide2", 1, "130012", 1, 3, true}, {59, 9, "StarGuide9", 1, "130016", 2, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        struct Run : LaterGuideTest {
            // Stars of another map: the running map writes its own count as it starts.
            explicit Run(int stars) : LaterGuideTest(guidetest::LaterOptions({{"Map3StarCount", stars}})) {}
            void TestBody() override {}
        } run(c.stars);
        ASSERT_TRUE(run.started);
        ASSERT_NE(run.Request(c.type), nullptr);
        EXPECT_EQ(run.game.Prefs().getInt(c.key, 0), c.value);
        EXPECT_EQ(run.WrittenText(), LaterGuideTest::Text(c.text));
        run.Next();
        run.TapHand();
        UIMapGuide* maps = uitest::UiGame::Panel<UIMapGuide>(EUITYPE::UIMapGuide);
        ASSERT_NE(maps, nullptr);
        run.game.RunFor(0.3f);
        ASSERT_GT(maps->coms.size(), c.row);
        EXPECT_EQ(maps->coms[c.row]->id, c.rowId);
        EXPECT_TRUE(run.HandOn(maps->coms[c.row]->btnGo.get()));
        run.TapHand();
        EXPECT_TRUE(run.GuideGone());
        EXPECT_NE(uitest::UiGame::Panel<UICloud>(EUITYPE::UICloud), nullptr);
        const std::vector<std::string> events = run.game.Events();
        EXPECT_EQ(std::count(events.begin(), events.end(), "map2_go"), c.goEvent ? 1 : 0);
    }
}

// On arrival the camera jumps aside, then glides in for two seconds while the text is written;
// the overlay moves on only when both are done.
TEST(StarMapGuides, TheArrivalGuidesWaitForTheCameraAndTheText)
{
    struct Case {
        int type;
        const char* key;
        int value;
        const char* text;
        const char* next;  // the second text, or none: the tap ends the guide
    };
    const Case cases[] = {{9, "Map2Guide", 1, "130013", "130014"}, {60, "StarGuide9", 2, "130017", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        struct Run : LaterGuideTest {
            Run() : LaterGuideTest(guidetest::LaterOptions({{"StarGuide9", 1}})) {}
            void TestBody() override {}
        } run;
        ASSERT_TRUE(run.started);
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 before = camera->transform().position();
        ASSERT_NE(run.Request(c.type), nullptr);
        EXPECT_EQ(run.game.Prefs().getInt(c.key, 0), c.value);
        run.game.Tick();
        EXPECT_NEAR(camera->transform().position().x, before.x + 100.f, 0.5f);
        EXPECT_NEAR(camera->transform().position().z, before.z - 125.f, 0.5f);
        run.game.RunFor(0.4f);
        run.TapAt({40.f, 40.f});  // the rest of the text eight times faster
        run.game.RunFor(1.f);
        EXPECT_FALSE(LaterGuideTest::Guide()->canNext);  // the camera is still gliding
        EXPECT_EQ(run.WrittenText(), LaterGuideTest::Text(c.text));
        EXPECT_NEAR(camera->transform().position().z, before.z, 0.5f);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), UIGuide::kFlySize);
        run.Next();
        if (!c.next) {
            EXPECT_TRUE(run.GuideGone());
            continue;
        }
        EXPECT_EQ(run.WrittenText(), LaterGuideTest::Text(c.next));
        run.Next();
        EXPECT_TRUE(run.HandOn(uitest::UiGame::Main()->btnScene.get()));
        run.TapHand();
        EXPECT_TRUE(run.GuideGone());
        EXPECT_NE(uitest::UiGame::Panel<UIMapGuide>(EUITYPE::UIMapGuide), nullptr);
    }
}

}  // namespace
