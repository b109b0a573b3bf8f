/*
 * Tests what the client keeps between runs: login days, time away, play time and the map, along
 * with its readiness and text lookup. Most tests start the client alone, move the test clock, and
 * build a new engine on the same store to imitate a later launch. Results are read from static
 * fields, the preferences and captured log lines. Stored values must be set before startClient(),
 * because the client reads them as it starts. The text lookup tests build the full game, since
 * they need its tables.
 */
#include "framework/FrameworkFixture.h"

#include "engine/platform/LogCapture.h"
#include "framework/client/MyDebug.h"
#include "framework/procedures/ProcedureGameMain.h"
#include "framework/sdk/ThinkingSDK.h"

#include <gtest/gtest.h>

#include <limits>

using frameworktest::FrameworkTest;
using engine::DateTime;

namespace {

constexpr int64_t kTicksPerSecond = DateTime::TicksPerSecond;

class ClientTest : public FrameworkTest {
protected:
    // The client alone, released as the preload would release it.
    MyClient& startClient()
    {
        MyClient& client = scene().createObject("MyClient").addComponent<MyClient>();
        // Stands in for the loaded text tables; without this flag the client does not become
        // ready.
        client.isLocalization = true;
        return client;
    }
    // Ends this run and starts the game again on the same store, `hoursLater` on the clock.
    MyClient& restartClient(double hoursLater)
    {
        // The clock moves before the new client starts, so that start already sees the later time.
        clock().advance(hoursLater * 3600.0);
        makeEngine();
        return startClient();
    }
    bool ready() { return runUntil([] { return MyClient::IsReady; }, 3.f); }
};

}  // namespace

TEST(MyClientOffline, SecondsAwayAreTruncatedAndCapped)
{
    const DateTime now{2026, 3, 7, 12, 0, 0, 0};
    struct Case {
        double secondsAway;
        int expected;
    };
    const std::vector<Case> cases = {
        {0, 0},          {1.9, 1},        {9 * 3600.0, 32400}, {35999, 35999},
        {35999.5, 35999}, {36000, 36000}, {11 * 3600.0, 36000}, {40 * 86400.0, 36000},
        {-3600, -3600},  // the clock was set back: no lower bound
    };
    for (const Case& c : cases) {
        // Turns the time away into the tick count that would have been stored, so -3600 gives a
        // moment one hour ahead of now. 1.9 s comes back as 1, and 11 hours, 39600 s, is cut to
        // 36000.
        const int64_t stored = now.ticks() - static_cast<int64_t>(c.secondsAway * double(kTicksPerSecond));
        EXPECT_EQ(MyClient::OfflineSecondsSince(std::to_string(stored), now), c.expected) << c.secondsAway;
    }
}

TEST(MyClientOffline, StoredTextThatIsNoTickCountIsRejected)
{
    const DateTime now{2026, 3, 7, 12, 0, 0, 0};
    // Counts outside years 1 to 9999 are no moment the game wrote (and must not overflow).
    for (const char* text : {"", "abc", "638000000000000000x", " 638000000000000000", "6.38e17", "99999999999999999999",
                             "-1", "-9223372036854775808", "9223372036854775807", "3155378976000000000"})
        EXPECT_FALSE(MyClient::OfflineSecondsSince(text, now).has_value()) << text;
    // Zero is the lowest count accepted: it is the start of year 1, and the huge gap is cut to the
    // cap of 36000.
    EXPECT_EQ(MyClient::OfflineSecondsSince("0", now), 36000);
    // Exponents are refused even when the value would fit, as with 4.6e4. The plain numbers
    // 99999999 and -800000 are refused for falling outside the range of dates.
    for (const char* text : {"", "45000.5x", "yesterday", "nan", "inf", "1e400", "-1e9", "4.6e4", "99999999", "-800000"})
        EXPECT_FALSE(MyClient::ParseLoginTime(text).has_value()) << text;
    // The text counts days from 30 December 1899, and the fraction is the time of day, so .5 is
    // noon.
    EXPECT_EQ(MyClient::ParseLoginTime("46088.5"), (DateTime{2026, 3, 7, 12, 0, 0, 0}));
    // For negative values the fraction still runs forward: -1 gives 29 December, and .25 adds six
    // hours to it.
    EXPECT_EQ(MyClient::ParseLoginTime("-1.25"), (DateTime{1899, 12, 29, 6, 0, 0, 0}));
}

TEST_F(ClientTest, FirstRunCountsOneDayAndNoTimeAway)
{
    startClient();
    ASSERT_TRUE(ready());
    EXPECT_EQ(MyClient::Day, 1);
    EXPECT_EQ(prefs().getInt("GameDay"), 1);
    EXPECT_EQ(prefs().getInt("Login01/01/2026"), 1);
    EXPECT_EQ(MyClient::offlineTime, 0);
    // The first login is stored as a day number in text, so it is parsed before comparing.
    EXPECT_EQ(MyClient::ParseLoginTime(prefs().getString("LoginTime_First")), m_now);
    EXPECT_EQ(MyClient::Instance->LoginTime, m_now);
}

TEST_F(ClientTest, ReadinessWaitsForTheTablesAndHalfASecond)
{
    MyClient& client = scene().createObject("MyClient").addComponent<MyClient>();
    // A full second passes without the flag. The half second is counted from when the flag is set,
    // so 0.4 s after that is too early and 0.6 s is enough.
    engine->run(1.f);
    EXPECT_FALSE(MyClient::IsReady);
    client.isLocalization = true;
    engine->run(0.4f);
    EXPECT_FALSE(MyClient::IsReady);
    engine->run(0.2f);
    EXPECT_TRUE(MyClient::IsReady);
}

TEST_F(ClientTest, LoginDaysCountCalendarDays)
{
    // Hours after the previous start, and the day count that start must show.
    struct Start {
        double hoursLater;
        int day;
    };
    // The first start is at 12:00 on 1 January. Adding 6 and 5.9 hours gives 23:54, still day 1;
    // 0.2 more crosses midnight to day 2. The last start falls on 4 January but counts as day 3,
    // because days without a login are not counted.
    const std::vector<Start> starts = {{0, 1}, {6, 1}, {5.9, 1}, {0.2, 2}, {0.5, 2}, {57, 3}};
    startClient();
    ASSERT_TRUE(ready());
    // Begins at 1 because start 0 is the plain startClient() above, which has no earlier run to
    // follow.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        restartClient(starts[i].hoursLater);
        ASSERT_TRUE(ready());
        EXPECT_EQ(MyClient::Day, starts[i].day) << "start " << i << " at " << clock().now();
    }
    // Later starts leave the time of the first login as it was.
    EXPECT_EQ(MyClient::Instance->LoginTime, (DateTime{2026, 1, 1, 12, 0, 0, 0}));
}

TEST_F(ClientTest, SecondDayEventIsSentOnceBetween24And48Hours)
{
    // Hours after the previous start, and whether that start sends the event.
    struct Start {
        double hoursLater;
        bool sends;
    };
    // Measured from the first start, these are 0, 23.9, 29.9 and 39.9 hours. The third is past 24
    // and sends; the fourth is still under 48 but the event has already gone out.
    const std::vector<Start> starts = {{0, false}, {23.9, false}, {6, true}, {10, false}};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (i == 0) {
            startClient();
        } else {
            restartClient(starts[i].hoursLater);
        }
        scene().createObject("ThinkingSDK").addComponent<GF::ThinkingSDK>();
        engine->run(0.05f);
        // Belongs to the engine of this start, so an event sent in the previous run is not counted
        // again.
        const auto& events = engine->platform().analytics().events();
        const auto sent = [&] {
            return std::any_of(events.begin(), events.end(), [](const auto& e) { return e["event"] == "af_login2day"; });
        };
        // Checked at 0.05 s, before the delay of 0.1 s is over; the next run goes on to 0.15 s.
        EXPECT_FALSE(sent()) << "start " << i << " sent before 0.1 s";
        engine->run(0.1f);
        EXPECT_EQ(sent(), starts[i].sends) << "start " << i;
    }
}

TEST_F(ClientTest, TimeAwayIsStoredOnPauseOnlyAfterTheTutorial)
{
    struct Case {
        bool guide;
        double hoursAway;
        int expected;
    };
    // Nine hours are 32400 s and come back whole; eleven would be 39600 s and are capped. Without
    // the tutorial flag nothing is stored, so the time away is 0.
    const std::vector<Case> cases = {{false, 9, 0}, {true, 9, 32400}, {true, 11, 36000}};
    for (const Case& c : cases) {
        makeEngine();
        // The new engine still uses the store of the previous case, so it is emptied before GUIDE
        // is set.
        prefs().deleteAll();
        if (c.guide) prefs().setInt("GUIDE", 1);
        startClient();
        ASSERT_TRUE(ready());
        engine->pause(true);
        EXPECT_EQ(prefs().hasKey("OfflineTime"), c.guide);
        // Pausing writes this key whether or not the tutorial is done, unlike OfflineTime.
        EXPECT_EQ(prefs().getInt("FirstEnterGame"), 1);
        restartClient(c.hoursAway);
        ASSERT_TRUE(ready());
        EXPECT_EQ(MyClient::offlineTime, c.expected) << c.hoursAway;
    }
}

TEST_F(ClientTest, StoredValuesThatDoNotParseAreTakenAsAbsent)
{
    // Both texts are in place before the client starts, and the capture is open by then too, so
    // the complaints made during start-up are recorded.
    prefs().setString("OfflineTime", "not-a-number");
    prefs().setString("LoginTime_First", "01/01/2020");
    engine::LogCapture log;
    startClient();
    ASSERT_TRUE(ready());
    EXPECT_EQ(MyClient::offlineTime, 0);
    EXPECT_TRUE(log.contains("SDKLog>>>>OfflineTime is not a tick count"));
    EXPECT_TRUE(log.contains("SDKLog>>>>LoginTime_First is not a date"));
    EXPECT_EQ(MyClient::ParseLoginTime(prefs().getString("LoginTime_First")), m_now);
}

TEST_F(ClientTest, AnUnreadableFirstLoginTimeIsKeptAsideBeforeItIsReplaced)
{
    prefs().setString("LoginTime_First", "01/01/2020");
    engine::LogCapture log;
    startClient();
    // No frame is run first: the old text is already copied and replaced when startClient()
    // returns.
    EXPECT_EQ(prefs().getString("LoginTime_First.corrupt-1"), "01/01/2020");
    EXPECT_TRUE(log.contains("kept under \"LoginTime_First.corrupt-1\""));
    EXPECT_EQ(MyClient::ParseLoginTime(prefs().getString("LoginTime_First")), m_now);
}

TEST_F(ClientTest, StoredCountersOutOfRangeAreTakenAsAbsent)
{
    // A day count that cannot grow once more, or below zero, is no count the game wrote.
    for (const int stored : {std::numeric_limits<int>::max(), -3}) {
        makeEngine();
        prefs().deleteAll();
        prefs().setInt("GameDay", stored);
        engine::LogCapture log;
        startClient();
        ASSERT_TRUE(ready());
        EXPECT_EQ(MyClient::Day, 1) << stored;
        EXPECT_EQ(prefs().getInt("GameDay"), 1) << stored;
        EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                                 "stored GameDay = " + std::to_string(stored) + " is out of range; taken as absent"))
            << stored;
    }
    // Infinity would swallow all later additions, so play time restarts at 0 and reaches about 1
    // after one second.
    for (const float stored : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        makeEngine();
        prefs().deleteAll();
        prefs().setFloat("GameTime", stored);
        engine::LogCapture log;
        startClient();
        EXPECT_EQ(MyClient::GameTime, 0.f) << stored;
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "stored GameTime")) << stored;
        engine->run(1.f);
        EXPECT_NEAR(MyClient::GameTime, 1.f, 0.03f) << stored;
    }
}

TEST_F(ClientTest, GameTimeRunsOnPhysicsStepsAndIsSaved)
{
    prefs().setFloat("GameTime", 120.5f);
    startClient();
    EXPECT_FLOAT_EQ(MyClient::GameTime, 120.5f);
    engine->run(1.f);
    EXPECT_NEAR(MyClient::GameTime, 121.5f, 0.03f);
    engine->time().setTimeScale(2.f);
    engine->run(1.f);
    // At double speed one real second adds two, taking 121.5 to 123.5; at scale 0 nothing is
    // added. The tolerance leaves room for whole physics steps.
    EXPECT_NEAR(MyClient::GameTime, 123.5f, 0.05f);
    engine->time().setTimeScale(0.f);
    engine->run(1.f);
    EXPECT_NEAR(MyClient::GameTime, 123.5f, 0.05f);
    MyClient::SceneIndex = 2;
    // Destroying the client is what saves here: play time goes to GameTime, the index set above
    // goes to SceneId, and Instance turns null.
    scene().destroyImmediate(MyClient::Instance->gameObject());
    EXPECT_NEAR(prefs().getFloat("GameTime"), 123.5f, 0.05f);
    EXPECT_EQ(prefs().getInt("SceneId"), 2);
    EXPECT_EQ(MyClient::Instance.get(), nullptr);
}

TEST_F(ClientTest, PauseLogsItsFlag)
{
    startClient();
    // Start-up gets its frame before the capture opens, so its log lines stay out.
    frames(1);
    engine::LogCapture log;
    engine->pause(true);
    engine->pause(false);
    EXPECT_TRUE(log.contains("SDKLog>>>>IsPauseGame:True"));
    EXPECT_TRUE(log.contains("SDKLog>>>>IsPauseGame:False"));
}

TEST_F(FrameworkTest, LanguageFollowsTheSystemLanguage)
{
    buildGame();
    ASSERT_TRUE(runUntilIn<GF::ProcedureGameMain>());
    MyClient& client = *MyClient::Instance;
    struct Case {
        const char* system;
        SystemLanguage language;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"Chinese", SystemLanguage::ChineseSimplified, "第一\n第二"},
        {"ChineseSimplified", SystemLanguage::ChineseSimplified, "第一\n第二"},
        {"ChineseTraditional", SystemLanguage::ChineseTraditional, "第一\n第二"},
        {"Japanese", SystemLanguage::English, "first\nsecond"},
    };
    // Runs InitLocalization() again on the same client for each language. Plain "Chinese" counts
    // as simplified, and Japanese, which has no case of its own, gets English.
    for (const Case& c : cases) {
        device().setSystemLanguage(c.system);
        client.InitLocalization();
        EXPECT_EQ(client.language, c.language) << c.system;
        // This text is the same in both Chinese scripts, so the language check above is what tells
        // them apart.
        EXPECT_EQ(client.GetLocalization("93025"), c.text) << c.system;
    }
}

TEST_F(FrameworkTest, TextLookupErrorsAreLoggedAndShowSomething)
{
    buildGame();
    ASSERT_TRUE(runUntilIn<GF::ProcedureGameMain>());
    const MyClient& client = *MyClient::Instance;
    struct Case {
        const char* id;
        bool found;
        const char* logged;  // null: nothing logged
    };
    // Spaces around the number and one leading plus are accepted. "12" is a proper id without a
    // row, while 99999999999 is too large for an int and is reported as no id at all.
    const std::vector<Case> cases = {
        {" 93025 ", true, nullptr},     {"+93025", true, nullptr},  {"0", true, nullptr},
        {"12", false, "不存在编号为12的多语言配置"}, {"", false, "参数不是ID:"},
        {"abc", false, "参数不是ID:abc"}, {"99999999999", false, "参数不是ID:99999999999"},
        // One sign at most, as in the tables.
        {"+-12", false, "参数不是ID:+-12"}, {"-+12", false, "参数不是ID:-+12"}, {"--12", false, "参数不是ID:--12"},
    };
    for (const Case& c : cases) {
        // A new capture for each id, so a line logged for one case cannot satisfy the next.
        engine::LogCapture log;
        const std::string text = client.GetLocalization(c.id);
        if (c.found) {
            EXPECT_FALSE(text.empty()) << c.id;
            EXPECT_FALSE(log.contains("SDKLog>>>>")) << c.id;
        } else {
            EXPECT_TRUE(log.contains(std::string("SDKLog>>>>") + c.logged)) << c.id;
        }
    }
    // A missing row is reported once per id, however often a screen asks.
    engine::LogCapture again;
    // Depends on the loop above having asked for "12" already; "13" is new and is therefore still
    // reported.
    EXPECT_EQ(client.GetLocalization("12"), "");
    EXPECT_FALSE(again.contains("不存在编号为12"));
    EXPECT_EQ(client.GetLocalization("13"), "");
    EXPECT_TRUE(again.contains("SDKLog>>>>不存在编号为13的多语言配置"));
    // Text that is no id gives something to show, whereas an id without a row gives an empty
    // string.
    EXPECT_FALSE(client.GetLocalization("abc").empty());
}

TEST(MyDebug, PrefixesAndObeysTheSwitch)
{
    engine::LogCapture log;
    MyDebug::canShowLog = true;
    MyDebug::Log("hello");
    MyDebug::LogError("broken");
    MyDebug::canShowLog = false;
    MyDebug::Log("hidden");
    // The switch is static, so it is turned on again for tests that run later.
    MyDebug::canShowLog = true;
    // Two lines, not three: "hidden" was dropped while the switch was off. The assert also guards
    // the indexing below.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].first, engine::LogLevel::Info);
    EXPECT_EQ(log.lines()[0].second, "SDKLog>>>>hello");
    EXPECT_EQ(log.lines()[1].first, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[1].second, "SDKLog>>>>broken");
}
