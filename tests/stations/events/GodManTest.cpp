#include "stations/events/GodMan.h"

#include "EventsFixture.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/WorldText.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "support/ChildProcess.h"
#include "support/GameRun.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using engine::GameObject;

// The figure as its template has it: tips, cloud, countdown label, floating-text template and
// coin burst. The offer popup stands in through GodMan's seam: a test answers it itself.
class GodManTest : public eventstest::EventsTest {
protected:
    GodManTest()
    {
        GodMan::initOffer = [this](UIBase&, const GF::NormalEventData& record, std::function<void(bool)> answer) {
            offered.push_back(record.EventId);
            this->answer = std::move(answer);
        };
        setGain(1000.f);
    }
    ~GodManTest() override { GodMan::initOffer = &GodMan::InitOffer; }

    GodMan& figure(engine::Vector3 at = {})
    {
        GameObject& root = target("godman", at);
        auto child = [&](const char* name, bool active) -> GameObject& {
            GameObject& o = scene().createObject(name, &root);
            o.setActive(active);
            return o;
        };
        GameObject& tips = child("tips", true);
        GameObject& cloud = child("cloud", false);
        GameObject& cd = child("cd", true);
        scene().createObject("txt", &cd).addComponent<engine::WorldText>();
        GameObject& text = child("text", false);
        text.addComponent<engine::WorldText>();
        GameObject& burst = child("psMoney", false);
        GodMan& god = root.addComponent<GodMan>();
        god.objTips = &tips;
        god.objCloud = &cloud;
        god.objCd = &cd;
        god._text = text.getComponent<engine::WorldText>();
        god.psMoney = &burst;
        frames(1);
        return god;
    }
    std::string label(const GodMan& god) { return god.objCd->getComponentInChildren<engine::WorldText>(true)->text(); }
    int opened() const { return static_cast<int>(offered.size()); }
    // The popup closes, then tells its opener the answer.
    void decide(bool taken)
    {
        manager->CloseUI(EUITYPE::UIGetMoney);
        frames(1);
        ASSERT_TRUE(answer);
        auto a = std::move(answer);
        answer = nullptr;
        a(taken);
    }

    std::vector<std::string> offered;
    std::function<void(bool)> answer;
};

// A first visit counts 180 s down on real time, unseen until "GodManGuide" exists, and saves
// every second it changes; a speed-up or a stopped game does not change its pace.
TEST_F(GodManTest, CooldownCountsRealSecondsAndIsSavedAsItChanges)
{
    GodMan& god = figure();
    EXPECT_EQ(god.Cd, 180);
    EXPECT_FALSE(god.objCd->activeSelf()) << "no label before the guide";
    EXPECT_FALSE(god.objCloud->activeSelf());
    engine->time().setTimeScale(2.f);
    runReal(10.f);
    EXPECT_NEAR(god.Cd, 170, 1);
    EXPECT_EQ(prefs().getInt(GodMan::CdKey(0), -1), god.Cd);
    engine->time().setTimeScale(0.f);
    runReal(5.f);
    EXPECT_NEAR(god.Cd, 165, 1);
    EXPECT_EQ(prefs().getInt(GodMan::CdKey(0), -1), god.Cd);
    EXPECT_EQ(label(god), "02:" + std::to_string(god.Cd - 120));

    tap(god.gameObject());
    EXPECT_EQ(opened(), 0) << "a tap while counting down does nothing";
    runReal(166.f);
    EXPECT_LE(god.Cd, 0);
    EXPECT_TRUE(god.objCloud->activeSelf());
    EXPECT_TRUE(god.objTips->activeSelf());
    EXPECT_EQ(prefs().getInt(GodMan::CdKey(0), -1), 0);
}

TEST_F(GodManTest, WithTheGuideStoredTheLabelShowsMinutesAndSecondsAndScalesWithTheZoom)
{
    prefs().setInt("GodManGuide", 1);
    prefs().setInt(GodMan::CdKey(0), 95);
    GodMan& god = figure();
    EXPECT_TRUE(god.objCd->activeSelf());
    EXPECT_EQ(label(god), "01:35");
    camera->setOrthographicSize(60);
    frames(1);
    EXPECT_FLOAT_EQ(god.objCd->transform().localScale().x, 1.5f);
}

// Reward 2 at 1000 a minute: ten throws of 200 over 15 s of game time (7.5 s at double speed),
// then the full cooldown on real time.
TEST_F(GodManTest, ATakenOfferRainsTenThrowsThenCoolsDown)
{
    prefs().setInt(GodMan::CdKey(0), 0);
    GodMan& god = figure();
    frames(1);
    ASSERT_LE(god.Cd, 0);
    tap(god.gameObject());
    ASSERT_EQ(opened(), 1);
    EXPECT_EQ(offered[0], "3");
    EXPECT_EQ(prefs().getInt("GodManGuide", 0), 1);
    EXPECT_FALSE(god.objTips->activeSelf());
    const float before = money();
    engine->time().setTimeScale(2.f);
    decide(true);
    runReal(7.4f);
    EXPECT_EQ(god._state, GodMan::State::Do);
    EXPECT_NEAR(money() - before, 1800.f, 0.01f) << "nine throws after 14.8 s of game time";
    tap(god.gameObject());
    EXPECT_EQ(opened(), 1) << "a tap during the rain does nothing";
    runReal(0.5f);
    EXPECT_NEAR(money() - before, 2000.f, 0.01f);
    EXPECT_EQ(god._state, GodMan::State::Idle);
    EXPECT_EQ(prefs().getInt(GodMan::CdKey(0), -1), 180);
    runReal(90.f);
    EXPECT_NEAR(god.Cd, 90, 1) << "the cooldown ignores the speed-up";
    EXPECT_NEAR(money() - before, 2000.f, 0.01f);
}

// A declined offer throws once after 1 s. Until its cooldown starts 1.7 s after the decline,
// no tap may open the offer again: that was a second money rain for one cooldown.
TEST_F(GodManTest, ADeclinedOfferThrowsOnceAndNoTapReopensItBeforeTheCooldown)
{
    prefs().setInt(GodMan::CdKey(0), 0);
    GodMan& god = figure();
    frames(1);
    tap(god.gameObject());
    ASSERT_EQ(opened(), 1);
    const float before = money();
    decide(false);
    runReal(0.5f);
    tap(god.gameObject());
    runReal(0.6f);
    EXPECT_NEAR(money() - before, 200.f, 0.01f) << "one throw after 1 s";
    tap(god.gameObject());
    EXPECT_EQ(opened(), 1) << "taps before the cooldown starts do nothing";
    runReal(0.6f);
    EXPECT_EQ(god.Cd, 180);
    EXPECT_EQ(prefs().getInt(GodMan::CdKey(0), -1), 180);
    tap(god.gameObject());
    runReal(3.f);
    EXPECT_EQ(opened(), 1);
    EXPECT_NEAR(money() - before, 200.f, 0.01f);
}

TEST_F(GodManTest, EveryClickMessagePaysOneThrowInAnyState)
{
    GodMan& god = figure();
    ASSERT_GT(god.Cd, 0);
    const float before = money();
    for (int i = 0; i < 3; ++i) GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::ClickGodMan);
    frames(1);
    EXPECT_NEAR(money() - before, 600.f, 0.01f);
    EXPECT_NEAR(manager_->EarnMonry, 600.f, 0.01f);
    EXPECT_GT(god.Cd, 0) << "the cooldown is not touched";
    EXPECT_EQ(opened(), 0);
}

TEST_F(GodManTest, OnFreeEndsTheCooldownAtOnce)
{
    GodMan& god = figure();
    god.OnFree();
    EXPECT_EQ(god.Cd, 0);
    EXPECT_TRUE(god.objCloud->activeSelf());
    EXPECT_EQ(prefs().getInt(GodMan::CdKey(0), -1), 0);
    god.OnClick();
    EXPECT_EQ(opened(), 1);
}

// A map change moves the client to the new map before the old tree goes: the figure's seconds
// stay under the map it stood on, and that map's next figure resumes them.
TEST_F(GodManTest, ACooldownIsKeptPerMapAcrossAMapChange)
{
    prefs().setInt(GodMan::CdKey(0), 95);
    GodMan* god = &figure();
    runReal(20.f);
    const int left = god->Cd;
    EXPECT_NEAR(left, 75, 1);
    MyClient::SceneIndex = 1;
    scene().destroy(god->gameObject());
    frames(1);
    EXPECT_EQ(prefs().getInt(GodMan::CdKey(0), -1), left);
    EXPECT_FALSE(prefs().hasKey(GodMan::CdKey(1)));
    GodMan& second = figure();
    EXPECT_EQ(second.Cd, 180) << "map 2 starts its own cooldown";
    scene().destroy(second.gameObject());
    frames(1);
    MyClient::SceneIndex = 0;
    EXPECT_EQ(figure().Cd, left);
}

// A map left while an answered offer has not yet started its cooldown: the next visit waits the
// cooldown instead of offering the reward again.
TEST_F(GodManTest, AMapLeftBeforeAnAnsweredOfferCoolsDownKeepsTheCooldown)
{
    for (bool taken : {false, true}) {
        prefs().setInt(GodMan::CdKey(0), 0);
        GodMan& god = figure();
        frames(1);
        god.OnClick();
        decide(taken);
        runReal(1.2f);
        scene().destroy(god.gameObject());
        frames(1);
        EXPECT_EQ(prefs().getInt(GodMan::CdKey(0), -1), 180) << (taken ? "during the rain" : "after a decline");
        GodMan& next = figure();
        EXPECT_EQ(next.Cd, 180);
        scene().destroy(next.gameObject());
        manager->CloseUI(EUITYPE::UIGetMoney);
        frames(1);
    }
}

// Killed like a phone kills an app, the game has still saved the cooldown of the last second;
// the next start counts on from there.
TEST(GodManKillTest, TheCooldownSurvivesAKill)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("godman-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        auto prefs = engine::Prefs::open(dir / "prefs.db");
        prefs->setInt("GUIDE", 1);
    }
    auto play = [&](float seconds, int out) {
        auto game = testsupport::LaunchGame(DS_CONTENT_DIR, dir, 7);
        if (!testsupport::RunUntilMapIn(*game)) return std::string("no map");
        GodMan* god = nullptr;
        for (int i = 0; i < 300 && !god; ++i) {
            game->Tick();
            god = game->Engine().scene().findObjectOfType<GodMan>();
        }
        if (!god) return std::string("no god of wealth");
        const std::string first = "start " + std::to_string(god->Cd) + "\n";
        const double end = game->Engine().time().unscaledTime() + seconds;
        while (game->Engine().time().unscaledTime() < end) game->Tick();
        const std::string line = first + "cd " + std::to_string(god->Cd) + "\n";
        if (out < 0) return line;
        (void)!::write(out, line.data(), line.size());
        // Killed here, with the game still up: no destroy step runs to save anything.
        for (;;) ::pause();
    };
    int killedAt = -1;
    testsupport::InChild([&](int out) { return play(30.f, out); },
                         [&](int in, pid_t child) {
                             std::string text;
                             char c;
                             while (text.find("cd ") == std::string::npos || text.back() != '\n') {
                                 if (::read(in, &c, 1) != 1) break;
                                 text += c;
                             }
                             ::kill(child, SIGKILL);
                             const auto at = text.find("cd ");
                             if (at != std::string::npos) killedAt = std::stoi(text.substr(at + 3));
                         });
    ASSERT_GT(killedAt, 0);
    EXPECT_NEAR(killedAt, 150, 1) << "30 s of a first visit's 180 s";
    {
        auto prefs = engine::Prefs::open(dir / "prefs.db");
        EXPECT_NEAR(prefs->getInt(GodMan::CdKey(0), -1), killedAt, 1) << "saved before the kill";
    }
    const std::string again = testsupport::InChild([&](int) { return play(0.f, -1); });
    ASSERT_EQ(again.rfind("start ", 0), 0u) << again;
    EXPECT_NEAR(std::stoi(again.substr(6)), killedAt, 1) << "the next start resumes the count";
    fs::remove_all(dir);
}

}  // namespace
