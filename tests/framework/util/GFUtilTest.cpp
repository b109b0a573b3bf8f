/*
 * Checks the general helpers of GFUtil and the ObjectPool template. Number, rounding and
 * placeholder helpers, like the pool, run as plain tests on tables of cases or local objects.
 * Delays, touches, device calls and JSON configs need a running engine, so they use a fixture
 * built on ServicesTest, whose frames() moves time and input on. Expected errors are read back
 * through a LogCapture that must exist before the call that logs.
 */
#include "framework/util/ServicesHarness.h"

#include "data/LocalNotificationData.h"
#include "engine/input/Input.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/GFUtil.h"
#include "framework/util/ObjectPool.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using servicestest::ServicesTest;
using GF::GFUtil;

TEST(GFUtilMoney, TextsInSinglePrecision)
{
    struct Case {
        float num;
        int digit;
        const char* text;
    };
    // Below 1000 and for negative numbers the fraction is cut toward zero and no unit is used:
    // 999.9 gives 999, -5.7 gives -5 and -1500 stays whole. The unit is chosen before rounding, so
    // 999999 becomes 999.999 and then 1000K, not 1M. Trailing zeros are dropped: 1049 is 1.049,
    // rounds to 1.0 and reads 1K.
    const std::vector<Case> cases = {
        {999.9f, 1, "999"},       {1000.f, 1, "1K"},     {1049.f, 1, "1K"},       {1500.f, 1, "1.5K"},
        {12345.f, 2, "12.35K"},   {1234567.f, 2, "1.23M"}, {999999.f, 0, "1000K"}, {-1500.f, 1, "-1500"},
        // Around the cases above.
        {0.f, 2, "0"},            {-0.5f, 1, "0"},       {-5.7f, 0, "-5"},        {999999000.f, 2, "1000M"},
    };
    const GFUtil& util = GFUtil::Instance();
    for (const Case& c : cases) {
        EXPECT_EQ(util.FormatCurrency(c.num, c.digit), c.text) << c.num << " digit " << c.digit;
    }
}

TEST(GFUtilMoney, BillionsAndMoreAreLoggedAndShownPlain)
{
    struct Case {
        float num;
        const char* text;
    };
    // These values lie past the largest unit, so the text falls back to the plain number with at
    // most seven significant digits and an exponent. The error is expected for infinity as well.
    const std::vector<Case> cases = {
        {1e9f, "1E+09"},
        {1234567000.f, "1.234567E+09"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(GFUtil::Instance().FormatCurrency(c.num, 2), c.text);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "超出单位表中的最⼤单位")) << c.text;
    }
    // NaN compares false with every number, so it must be handled without relying on a comparison
    // to end the scaling.
    EXPECT_EQ(GFUtil::Instance().FormatCurrency(std::numeric_limits<float>::quiet_NaN(), 2), "NaN")
        << "no endless division, no unit";
}

TEST(GFUtilRound, HalfGoesUp)
{
    struct Case {
        float value;
        int digits;
        float result;
    };
    // A half moves toward positive infinity, not away from zero: -2.5 gives -2, where std::round
    // would give -3. Other negatives go to the nearest step, so -1.26 with one digit gives -1.3.
    const std::vector<Case> cases = {
        {2.5f, 0, 3.f}, {-2.5f, 0, -2.f}, {1.049f, 1, 1.f}, {12.345f, 2, 12.35f}, {-1.26f, 1, -1.3f}, {7.f, 0, 7.f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(GFUtil::Round(c.value, c.digits), c.result) << c.value;
}

// Placeholders of localized texts: every one is filled, a filling is not searched again.
TEST(GFUtilReplaced, FillsEveryPlaceholderOnce)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    // The search runs left to right without overlap: in XXX the first two letters are filled and
    // the third stays, giving 1X. The YY case puts the placeholder into its own filling, which
    // would never end if the result were searched again. An empty placeholder matches nothing and
    // leaves the text alone.
    const std::vector<Case> cases = {
        {"XX stars, XX left", "XX", "3", "3 stars, 3 left"},
        {"X星解锁", "X", "2", "2星解锁"},
        {"Build YY first", "YY", "the YY desk", "Build the YY desk first"},
        {"XXX", "XX", "1", "1X"},
        {"no placeholder", "XX", "5", "no placeholder"},
        {"kept as it is", "", "5", "kept as it is"},
    };
    for (const Case& c : cases) EXPECT_EQ(GFUtil::Replaced(c.text, c.from, c.to), c.result) << c.text;
}

namespace {

class GFUtilTest : public ServicesTest {};

}  // namespace

TEST_F(GFUtilTest, Delay2DoRunsOnRealTime)
{
    struct Case {
        float timeScale;
        float delay;
        int framesBefore;  // frames of 0.1 s that pass before the call runs
    };
    // With steps of 0.1 s a delay of 0.5 s is still waiting after four frames and runs in the
    // fifth, at time scale 0, 1 or 2 alike. A delay of zero still waits for the next frame.
    const std::vector<Case> cases = {{1.f, 0.5f, 5}, {0.f, 0.5f, 5}, {2.f, 0.5f, 5}, {0.f, 0.f, 1}};
    for (const Case& c : cases) {
        engine->time().setTimeScale(c.timeScale);
        int ran = 0;
        GFUtil::Instance().Delay2Do(c.delay, [&ran] { ++ran; });
        EXPECT_EQ(ran, 0) << "never inside the call";
        frames(c.framesBefore - 1, 0.1f);
        EXPECT_EQ(ran, 0) << "scale " << c.timeScale << " delay " << c.delay;
        frames(1, 0.1f);
        EXPECT_EQ(ran, 1) << "scale " << c.timeScale << " delay " << c.delay;
        // Ten more frames, a full second, would show a delay that repeats.
        frames(10, 0.1f);
        EXPECT_EQ(ran, 1) << "once";
    }
}

TEST_F(GFUtilTest, KilledDelayNeverRuns)
{
    int ran = 0;
    engine::Tween handle = GFUtil::Instance().Delay2Do(0.2f, [&ran] { ++ran; });
    frames(1, 0.1f);
    // The kill comes after 0.1 s of the 0.2 s delay, and the five frames that follow go well past
    // the moment it would have run.
    handle.kill();
    frames(5, 0.1f);
    EXPECT_EQ(ran, 0);
}

TEST_F(GFUtilTest, TouchOverInterfaceFollowsTouchZero)
{
    engine->events().setScreenSize({1080.f, 1920.f});
    engine::GameObject& root = scene().createObject("Canvas");
    root.addComponent<engine::Canvas>();
    engine::GameObject& bar = scene().createObject("Bar", &root);
    engine::RectTransform& rt = engine::RectTransform::require(bar);
    // Anchors and pivot at the lower left corner make the bar cover x from 0 to 1080 and y from 0
    // to 200. The touch at (500, 100) is therefore on it and the one at (500, 1000) above it.
    rt.setAnchorMin({0, 0});
    rt.setAnchorMax({0, 0});
    rt.setPivot({0, 0});
    rt.setSizeDelta({1080, 200});
    rt.setAnchoredPosition({0, 0});
    bar.addComponent<engine::Image>();

    const GFUtil& util = GFUtil::Instance();
    EXPECT_FALSE(util.IsTouchedUI()) << "no touch";
    engine::Input& input = engine->input();
    input.pressPointer(0, {500, 100});
    // A pointer change is followed by a frame before the question is asked, since input is taken
    // up as the engine ticks.
    frames(1);
    EXPECT_TRUE(util.IsTouchedUI());
    input.movePointer(0, {500, 1000});
    frames(1);
    EXPECT_FALSE(util.IsTouchedUI());
    input.releasePointer(0);
    frames(2);
    EXPECT_FALSE(util.IsTouchedUI());
}

TEST_F(GFUtilTest, NetworkAndVibrationAskTheDevice)
{
    const GFUtil& util = GFUtil::Instance();
    device().setNetworkReachable(false);
    EXPECT_FALSE(util.IsNetworkReachability());
    device().setNetworkReachable(true);
    EXPECT_TRUE(util.IsNetworkReachability());

    // No Vibrate setting has been stored yet, so this call shows the default. The call made while
    // the setting is 0 must leave no entry, which is why the final list holds 10 and 40 only.
    GFUtil::Vibrate_Android(10);
    EXPECT_EQ(device().vibrationCount(), 1) << "on by default";
    prefs().setInt("Vibrate", 0);
    GFUtil::Vibrate_Android(10);
    EXPECT_EQ(device().vibrationCount(), 1) << "switched off";
    prefs().setInt("Vibrate", 1);
    GFUtil::Vibrate_Android(40);
    EXPECT_EQ(device().vibrations(), (std::vector<long>{10, 40})) << "pulse lengths reach the device";
}

TEST_F(GFUtilTest, ShippedJsonIsParsedOnceAndCachedByKey)
{
    GFUtil& util = GFUtil::Instance();
    const GF::LocalNotificationData& first = util.GetConfig<GF::LocalNotificationData>("GameData/Reminder.json", "svc.reminder");
    EXPECT_EQ(first.MSG, "come back");
    EXPECT_EQ(first.Hour, 3);
    EXPECT_EQ(first.Times, 1) << "a member missing from the file keeps its default";

    // The key decides, not the path: a cached key is not read again.
    const GF::LocalNotificationData& again = util.GetConfig<GF::LocalNotificationData>("GameData/Broken.json", "svc.reminder");
    // Equal addresses prove that the cached object itself is returned. Had the second path been
    // read, the broken file would have thrown, as it does under a new key below.
    EXPECT_EQ(&again, &first);
    EXPECT_THROW(util.GetConfig<int>("GameData/Reminder.json", "svc.reminder"), std::logic_error)
        << "cached as another type";

    // A missing file and a bad one are treated differently: the missing one logs its full path and
    // yields a default object, the bad one logs its path and throws.
    engine::LogCapture log;
    const GF::LocalNotificationData& missing = util.GetConfig<GF::LocalNotificationData>("GameData/Nothing.json", "svc.missing");
    EXPECT_EQ(missing.MSG, "");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "error : " + (servicestest::servicesContent() / "GameData/Nothing.json").string()));

    EXPECT_THROW(util.GetConfig<GF::LocalNotificationData>("GameData/Broken.json", "svc.broken"), std::runtime_error);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "GameData/Broken.json")) << "the bad file is named";
}

namespace {

// uses grows over the element's whole life and shows reuse, while out tells whether it is handed
// out at the moment.
struct Pooled {
    int uses = 0;
    bool out = false;
};

}  // namespace

TEST(ObjectPool, ReusesTheLastReleasedAndCounts)
{
    int gets = 0;
    int releases = 0;
    GF::ObjectPool<Pooled> pool([&](Pooled& p) { ++gets, ++p.uses, p.out = true; },
                                [&](Pooled& p) { ++releases, p.out = false; });
    auto a = pool.Get();
    auto b = pool.Get();
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_FALSE(b->out);
    // The pool works as a stack: a and then b were released, so b comes back before a. The get
    // callback runs for reused elements too, hence four gets for two elements, and a->uses is 2.
    EXPECT_EQ(pool.Get(), b) << "the last one released comes out first";
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.countAll(), 2) << "nothing new was made";
    EXPECT_EQ(a->uses, 2);
    EXPECT_EQ(gets, 4);
    EXPECT_EQ(releases, 2);

    // Both callbacks may be left out, and the pool still hands the same element out again.
    GF::ObjectPool<Pooled> plain;  // no callbacks
    auto c = plain.Get();
    plain.Release(c);
    EXPECT_EQ(plain.Get(), c);
}

TEST(ObjectPool, ASecondReleaseIsLoggedAndNotKept)
{
    int releases = 0;
    GF::ObjectPool<Pooled> pool({}, [&](Pooled&) { ++releases; });
    auto a = pool.Get();
    pool.Release(a);
    // The capture starts after the first, valid release, so the logged error can only come from
    // the second one. That release must also skip the callback and leave one inactive element.
    engine::LogCapture log;
    pool.Release(a);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Internal error. Trying to destroy object that is already released to pool."));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(pool.countInactive(), 1);
    // Kept twice, the element would now go to two callers at once.
    auto first = pool.Get();
    auto second = pool.Get();
    EXPECT_NE(first, second);
}
