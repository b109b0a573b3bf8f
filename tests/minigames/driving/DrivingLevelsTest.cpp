#include "data/validation/ContentProblems.h"
#include "data/validation/DrivingLevelCheck.h"
#include "data/validation/LoadedContent.h"
#include "engine/platform/LogCapture.h"
#include "framework/ui/EUITYPE.h"
#include "minigames/driving/CarControl.h"
#include "minigames/driving/GameControl.h"
#include "minigames/driving/SteeringWheel.h"
#include "tests/minigames/driving/DrivingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

namespace {

std::set<int> ShippedLevelIds()
{
    engine::LogCapture quiet;
    GF::ContentProblems problems;
    const GF::LoadedContent content(DS_CONTENT_DIR, problems);
    if (!content.config) return {};
    return {content.config->MiniGameLevelID.begin(), content.config->MiniGameLevelID.end()};
}

// The shipped levels keep every rule the validator proves, fast enough to run on every build.
TEST(DrivingLevelsTest, ShippedLevelsKeepTheRules)
{
    engine::LogCapture quiet;
    GF::ContentProblems problems;
    const GF::LoadedContent content(DS_CONTENT_DIR, problems);
    const std::set<int> ids = ShippedLevelIds();
    ASSERT_GE(ids.size(), 10u);
    GF::ContentProblems found;
    const auto start = std::chrono::steady_clock::now();
    const std::size_t sound = GF::DrivingLevelCheck(content, found).CheckAll();
    const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (const GF::ContentProblem& p : found.Problems()) ADD_FAILURE() << p.Text();
    EXPECT_EQ(sound, ids.size());
    RecordProperty("driving_check_ms", std::to_string(took));
    EXPECT_LT(took, 2000.0);
}

// Levels the fuzzer broke are refused with a problem, never thrown or overflowed: a course object
// flung 1.2e13 units off (a grid size past int), a behaviour whose type is not a string.
TEST(DrivingLevelsTest, BrokenLevelsAreRefusedNotThrownOrOverflowed)
{
    engine::LogCapture quiet;
    GF::ContentProblems problems;
    const GF::LoadedContent content(DS_CONTENT_DIR, problems);
    std::ifstream in(std::string(DS_CONTENT_DIR) + "/AssetBundle/Android/minigamelv/lv1.template.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string level = text.str();
    struct Case {
        const char* find;
        const char* replace;
        const char* problem;
    };
    const Case cases[] = {
        {"\"position\": [0, 0, 30]", "\"position\": [0, 0, 1.22222e13]", "too large to search"},
        {"\"position\": [0, 0, 30]", "\"position\": [-3e38, 0, 30]", "too large to search"},
        {"\"type\": \"MeshRenderer\"", "\"type\": [\"MeshRenderer\"]", "a value of the wrong kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replace);
        std::string broken = level;
        const std::size_t at = broken.find(c.find);
        ASSERT_NE(at, std::string::npos);
        broken.replace(at, std::string(c.find).size(), c.replace);
        GF::ContentProblems found;
        bool passed = true;
        EXPECT_NO_THROW(passed = GF::DrivingLevelCheck(content, found).CheckLevel("minigamelv/lv1.template.json", broken));
        EXPECT_FALSE(passed);
        const auto& lines = found.Problems();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const GF::ContentProblem& p) { return p.Text().find(c.problem) != std::string::npos; }));
    }
}

// The driving root as GameMain holds it, over the shipped bundles, one physics step a tick;
// the panels the level opens are recorded.
class ShippedDrivingLevelTest : public drivingtest::DrivingFixture {
protected:
    ShippedDrivingLevelTest() : DrivingFixture(DS_CONTENT_DIR) {}

    // Holds the wheel straight until the car's centre passes z or the level ends.
    void DriveTo(float z)
    {
        control->isMove = true;
        for (int i = 0; i < 3000 && control->isMove && carObject().transform().position().z < z; ++i) step(1);
        control->isMove = false;
    }
    // From rest, turns the heading by `degrees` (a full right lock turns a degree a step), then
    // drives straight on for up to `seconds` or until the level ends.
    void TurnAndDrive(float degrees, float seconds)
    {
        control->curSpeed = 0.f;
        control->isMove = true;
        SteeringWheel::axis = degrees > 0.f ? 1.f : -1.f;
        step(static_cast<int>(std::fabs(degrees) + 0.5f));
        SteeringWheel::axis = 0.f;
        for (int i = 0; i < static_cast<int>(seconds / kStep) && control->isMove; ++i) step(1);
        control->isMove = false;
    }
};

// Every shipped level builds under the controller with its car started: one body tagged
// "Player", the car's lives and front wheels handed to the controller, its clips found.
TEST_F(ShippedDrivingLevelTest, EveryShippedLevelBuildsUnderTheController)
{
    const std::set<int> ids = ShippedLevelIds();
    ASSERT_GE(ids.size(), 10u);
    for (const int n : ids) {
        SCOPED_TRACE("lv" + std::to_string(n));
        engine::LogCapture log;
        opened.clear();
        Load(n);
        step(2);
        ASSERT_TRUE(control->objLv);
        for (const auto& [level, line] : log.lines()) EXPECT_LT(level, engine::LogLevel::Warning) << line;
        int players = 0;
        std::vector<engine::GameObject*> all{control->objLv.get()};
        for (std::size_t i = 0; i < all.size(); ++i) {
            players += all[i]->compareTag("Player") ? 1 : 0;
            for (std::size_t c = 0; c < all[i]->childCount(); ++c) all.push_back(all[i]->child(c));
        }
        EXPECT_EQ(players, 1);
        ASSERT_TRUE(carObject().getComponent<CarControl>());
        EXPECT_EQ(control->curBlood, 2);
        EXPECT_EQ(control->wheels.size(), 2u);
        EXPECT_TRUE(control->car_anim);
        EXPECT_EQ(opened, std::vector<EUITYPE>{EUITYPE::UIGamming}) << "the HUD alone";
    }
}

// Driven straight on, the first level's goal and the first parking level's bay win without a
// life lost.
TEST_F(ShippedDrivingLevelTest, StraightOnWinsTheFirstGoalAndTheFirstBay)
{
    Load(1);
    DriveTo(100.f);
    step(60);
    EXPECT_EQ(opens(EUITYPE::UIFinish), 1);
    EXPECT_EQ(control->curBlood, 2);

    opened.clear();
    Load(8);
    DriveTo(control->objLv->find("Course/Spot1")->transform().position().z);
    step(60);
    EXPECT_TRUE(control->isWin);
    EXPECT_EQ(opens(EUITYPE::UIFinish), 1);
    EXPECT_EQ(opens(EUITYPE::UILose), 0);
    EXPECT_EQ(control->curBlood, 2);
}

// The turn level is driven the way a player steers: up the first road, a right turn on the spot,
// along the second road onto the goal, without touching a kerb.
TEST_F(ShippedDrivingLevelTest, TheTurnLevelIsDrivenRoundItsCorner)
{
    Load(2);
    DriveTo(23.f);  // the corner's centre line, z 24
    TurnAndDrive(90.f, 20.f);
    step(60);
    EXPECT_EQ(opens(EUITYPE::UIFinish), 1);
    EXPECT_EQ(control->curBlood, 2);
}

// Every shipped bay takes the car standing in it, once a wheel has armed the sensors: its targets
// sit where the sensors cast.
TEST_F(ShippedDrivingLevelTest, EveryShippedBayTakesTheCarStandingInIt)
{
    int bays = 0;
    for (const int n : ShippedLevelIds()) {
        SCOPED_TRACE("lv" + std::to_string(n));
        opened.clear();
        Load(n);
        engine::GameObject* bay = control->objLv->find("Course/Spot1");
        if (!bay) continue;
        ++bays;
        step(2);
        EXPECT_FALSE(control->isWin);
        control->isCheckRay = true;
        carObject().transform().setPosition(bay->transform().position());
        carObject().transform().setRotation(bay->transform().rotation());
        step(3);
        EXPECT_TRUE(control->isWin);
        step(60);
        EXPECT_EQ(opens(EUITYPE::UIFinish), 1);
    }
    EXPECT_GE(bays, 2);
}

}  // namespace
