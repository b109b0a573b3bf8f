/*
 * Exercises the ad and analytics fronts against a test engine. An event passes from the analytics
 * object into the platform's event list and into the log, while once-only events and funnel steps
 * also leave a mark in the stored preferences. The tests reach the object through sdk() and read
 * the result through sent(). Calling makeEngine() plays a new launch: the stored marks survive it,
 * but the event list starts empty. The last test uses no engine and pins the numbers and names of
 * the two enums.
 */
#include "framework/util/ServicesHarness.h"

#include "engine/platform/LogCapture.h"
#include "framework/sdk/AdsType.h"
#include "framework/sdk/EventID.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/sdk/Union.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using servicestest::ServicesTest;

namespace {

class FrontsTest : public ServicesTest {
protected:
    // The analytics object of this run, as the game's scene holds one.
    GF::ThinkingSDK& sdk()
    {
        // Instance empties when its object is destroyed, so the object is made on demand. This
        // lets a test call sdk() again after makeEngine() without any setup.
        if (!GF::ThinkingSDK::Instance) scene().createObject("ThinkingSDK").addComponent<GF::ThinkingSDK>();
        return *GF::ThinkingSDK::Instance;
    }
    // Read from the current engine on each call, so a reference kept across makeEngine() would
    // belong to the engine before it.
    const std::vector<nlohmann::json>& sent() { return engine->platform().analytics().events(); }
    std::vector<std::string> sentNames()
    {
        std::vector<std::string> names;
        for (const nlohmann::json& e : sent()) names.push_back(e.at("event").get<std::string>());
        return names;
    }
};

}  // namespace

TEST_F(FrontsTest, RewardOffersSucceedInsideTheCall)
{
    std::vector<bool> results;
    GF::Union::Instance().ShowRewardVideoAd(AdsType::fixcar, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{true}) << "granted before the call returned";
    engine::LogCapture log;
    // A null callback is accepted, and the earlier callback must not run a second time, which is
    // why the count stays at 1.
    GF::Union::Instance().ShowRewardVideoAd(AdsType::getmoney, nullptr);
    GF::Union::Instance().ShowFullAd();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(sent().empty()) << "no analytics for an offer";
}

TEST_F(FrontsTest, EventsReachTheSinkWithTheirPairsAndALogLine)
{
    engine::LogCapture log;
    sdk().SendEvent(EventID::openGM, "", "");
    sdk().SendEvent(EventID::taskCmpPlayer, GF::ThinkingSDK::Params{{"TaskID", "1003"}, {"current_money", "50"}});
    sdk().SendEvent("logintime", "times", "3");
    // Both overloads get an empty name, since each has to drop the event by itself.
    sdk().SendEvent("", "k", "v");
    sdk().SendEvent(std::string_view{}, GF::ThinkingSDK::Params{{"k", "v"}});

    ASSERT_EQ(sent().size(), 3u) << "an empty name sends nothing";
    EXPECT_EQ(sent()[0].at("event"), "openGM");
    EXPECT_EQ(sent()[0].at("properties"), (nlohmann::json{{"", ""}})) << "one pair of empty strings";
    EXPECT_EQ(sent()[1].at("event"), "taskCmpPlayer");
    EXPECT_EQ(sent()[1].at("properties"), (nlohmann::json{{"TaskID", "1003"}, {"current_money", "50"}}));
    EXPECT_EQ(sent()[2].at("properties"), (nlohmann::json{{"times", "3"}}));

    // The empty pair is still written out, so the text keeps its Key and Value labels with nothing
    // after them.
    EXPECT_TRUE(log.contains("SDKLog>>>>数据上报:openGM------Param:Key:*****Value:\n"));
    // Pairs are logged in the order the caller gave them.
    EXPECT_TRUE(log.contains(
        "SDKLog>>>>数据上报:taskCmpPlayer------Param:Key:TaskID*****Value:1003\nKey:current_money*****Value:50\n"));
    EXPECT_EQ(log.lines().size(), 3u) << "nothing logged for an empty name";
}

TEST_F(FrontsTest, OnceEventsAreSentOncePerInstallation)
{
    sdk().SendOnceEvent("af_login_first", "", "");
    sdk().SendOnceEvent("af_login_first", "", "");
    // The mark is stored under the event name itself, so an event name shares its key space with
    // the other preferences.
    EXPECT_EQ(prefs().getInt("af_login_first"), 1);
    EXPECT_EQ(sentNames(), std::vector<std::string>{"af_login_first"});

    makeEngine();  // a later launch: the store is opened again from its file
    sdk().SendOnceEvent("af_login_first", "", "");
    sdk().SendOnceEvent("af_loading_start_first", "", "");
    // The repeated event is held back by the stored mark, while the new name has no mark yet and
    // goes out.
    EXPECT_EQ(sentNames(), std::vector<std::string>{"af_loading_start_first"});
}

TEST_F(FrontsTest, FunnelStepsStopAtTheFirstStepAlreadyStored)
{
    // Each call sends one step and stores its mark: the four calls give steps 1 to 4 and the keys
    // Funnel1 to Funnel4.
    for (int i = 0; i < 4; ++i) sdk().SendFunnelEvent();
    ASSERT_EQ(sent().size(), 4u);
    for (int step = 1; step <= 4; ++step) {
        EXPECT_EQ(sent()[step - 1].at("event"), "Funnel");
        EXPECT_EQ(sent()[step - 1].at("properties"), (nlohmann::json{{"Step", std::to_string(step)}}));
        EXPECT_EQ(prefs().getInt("Funnel" + std::to_string(step)), 1);
    }
    EXPECT_EQ(sdk().NextFunnelStep(), 5);

    makeEngine();
    // The step does not move past a stored mark. All six calls meet Funnel1 and stay at step 1, so
    // the run never gets as far as Funnel5, although that step was not sent before.
    for (int i = 0; i < 6; ++i) sdk().SendFunnelEvent();
    EXPECT_TRUE(sent().empty()) << "step 1 is stored, so the second run sends no step";
    EXPECT_EQ(sdk().NextFunnelStep(), 1);
    EXPECT_FALSE(prefs().hasKey("Funnel5"));
}

TEST_F(FrontsTest, ANewAnalyticsObjectTakesOverAndADestroyedOneLetsGo)
{
    // Makes the first object, so that the second has one to take over from.
    sdk();
    engine::GameObject& second = scene().createObject("ThinkingSDK2");
    GF::ThinkingSDK& newer = second.addComponent<GF::ThinkingSDK>();
    EXPECT_EQ(GF::ThinkingSDK::Instance.get(), &newer);
    scene().destroyImmediate(second);
    // The first object is still in the scene, but Instance does not fall back to it.
    EXPECT_EQ(GF::ThinkingSDK::Instance.get(), nullptr);
}

// The names callers and the analytics service see; the odd spellings are the service's own.
TEST(FrontNames, EventAndPlacementNamesAreTheListedOnes)
{
    struct EventCase {
        EventID id;
        int value;
        const char* name;
    };
    const std::vector<EventCase> events = {
        {EventID::exit_in1s, 0, "exit_in1s"},
        {EventID::taskCmpPlayer, 4, "taskCmpPlayer"},
        {EventID::minigamek2_giveuplv, 10, "minigamek2_giveuplv"},
        {EventID::minigameK3_quitLv, 15, "minigameK3_quitLv"},
        {EventID::openGM, 25, "openGM"},
        {EventID::af_login2day, 31, "af_login2day"},
        {EventID::exam_showBtn, 34, "exam_showBtn"},
    };
    for (const EventCase& c : events) {
        EXPECT_EQ(static_cast<int>(c.id), c.value) << c.name;
        EXPECT_EQ(EventIDName(c.id), c.name);
    }
    // The last event is 34, so 35 is the first number past the end and must give an empty name.
    EXPECT_EQ(EventIDName(static_cast<EventID>(35)), "");

    struct AdsCase {
        AdsType type;
        int value;
        const char* name;
    };
    const std::vector<AdsCase> placements = {
        {AdsType::getmoney, 1, "getmoney"},
        {AdsType::weixiugong_1, 5, "weixiugong_1"},
        {AdsType::adsBox, 24, "adsBox"},
        {AdsType::minigamedoublereward_fullAd, 25, "minigamedoublereward_fullAd"},
        {AdsType::luckmail, 26, "luckmail"},
    };
    for (const AdsCase& c : placements) {
        EXPECT_EQ(static_cast<int>(c.type), c.value) << c.name;
        EXPECT_EQ(AdsTypeName(c.type), c.name);
    }
    EXPECT_EQ(AdsTypeName(static_cast<AdsType>(0)), "") << "there is no placement 0";

    // Every value in range has its own name.
    std::vector<std::string> seen;
    // Both enums go into one list of 35 + 26 = 61 names, so a name shared between an event and a
    // placement fails too. A reported index up to 34 is the event's number; from 35 on, the
    // placement is the index minus 34, so 35 means placement 1.
    for (int v = 0; v <= 34; ++v) seen.emplace_back(EventIDName(static_cast<EventID>(v)));
    for (int v = 1; v <= 26; ++v) seen.emplace_back(AdsTypeName(static_cast<AdsType>(v)));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_FALSE(seen[i].empty()) << i;
        for (std::size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]);
    }
}
