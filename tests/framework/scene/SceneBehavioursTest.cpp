/*
 * Tests four small scene behaviours: one hides its object by language, one spins, one scrolls a
 * texture, and one counts launches and picks a reminder on pause. The fixture drives time: frames
 * steps a number of frames of a given length, and the clock is moved by hand. makeEngine stands
 * for a new launch of the game, with stored values and the clock's date carried over.
 */
#include "framework/util/ServicesHarness.h"

#include "data/DataManager.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/RawImage.h"
#include "framework/scene/MyLocalNotification.h"
#include "framework/scene/OSObj.h"
#include "framework/scene/Rotate.h"
#include "framework/scene/UVMove.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using servicestest::ServicesTest;

namespace {

class SceneBehavioursTest : public ServicesTest {};

// The z angle in [0, 360): the transform keeps angles normalised.
float turnZ(const engine::GameObject& object)
{
    // fmod keeps the sign of its first argument, so -90 stays -90 and needs 360 added to become
    // 270.
    const float z = std::fmod(object.transform().localEulerAngles().z, 360.f);
    return z < 0.f ? z + 360.f : z;
}

}  // namespace

TEST_F(SceneBehavioursTest, EnglishOnlyObjectsGoAwayInOtherLanguages)
{
    struct Case {
        SystemLanguage language;
        bool active;
    };
    const std::vector<Case> cases = {
        {SystemLanguage::English, true},
        {SystemLanguage::ChineseTraditional, false},
        {SystemLanguage::ChineseSimplified, false},
    };
    for (const Case& c : cases) {
        client->language = c.language;
        engine::GameObject& object = scene().createObject("EnglishOnly");
        object.addComponent<OSObj>();
        frames(1);
        EXPECT_EQ(object.activeSelf(), c.active) << static_cast<int>(c.language);
    }
}

TEST_F(SceneBehavioursTest, SpinnerTurnsOnRealTimeEvenWhilePaused)
{
    engine->time().setTimeScale(0.f);
    engine::GameObject& spinner = scene().createObject("Spinner");
    spinner.addComponent<Rotate>();  // 4 s a turn
    engine::GameObject& fast = scene().createObject("Fast");
    fast.addComponent<Rotate>().speed = 2;
    // The frame has no length, so starting uses up none of the time measured below.
    frames(1, 0.f);  // starts them
    frames(10, 0.1f);
    // After 1 s the slow one has done a quarter turn towards negative angles, and -90 reads as
    // 270. With speed 2 a turn takes 2 s, so the fast one is halfway.
    EXPECT_NEAR(turnZ(spinner), 270.f, 0.01f);
    EXPECT_NEAR(turnZ(fast), 180.f, 0.01f);
    frames(40, 0.1f);  // 5 s in: the second turn is a quarter done
    EXPECT_NEAR(turnZ(spinner), 270.f, 0.01f);

    scene().destroyImmediate(spinner);
    frames(2, 0.1f);  // its tween went with it
    // 5.2 s at 2 s a turn are 2.6 turns; the 0.6 left over is -216 degrees, which reads as 144.
    EXPECT_NEAR(turnZ(fast), 144.f, 0.01f) << "the other spinner goes on";
}

TEST_F(SceneBehavioursTest, TextureScrollGrowsBySpeedLessOriginEachSecond)
{
    engine->time().setTimeScale(0.f);
    engine::GameObject& object = scene().createObject("Scroll");
    engine::RawImage& image = object.addComponent<engine::RawImage>();
    // The y of 0.1 is both the starting point and what is taken off the speed: 0.5 - 0.1 gives 0.4
    // a second, hence 0.5, 0.9 and, after 2.5 s, 1.1 without wrapping at 1. The x offset and the
    // size are not kept but become 0 and 1.
    image.setUvRect({0.3f, 0.1f, 2.f, 2.f});
    object.addComponent<UVMove>().speed = 0.5f;
    frames(1, 0.f);
    frames(10, 0.1f);
    EXPECT_NEAR(image.uvRect().y, 0.5f, 1e-4f);
    EXPECT_EQ(image.uvRect().x, 0.f);
    EXPECT_EQ(image.uvRect().width, 1.f);
    EXPECT_EQ(image.uvRect().height, 1.f);
    frames(10, 0.1f);
    EXPECT_NEAR(image.uvRect().y, 0.9f, 1e-4f);
    frames(5, 0.1f);
    EXPECT_NEAR(image.uvRect().y, 1.1f, 1e-4f);
}

TEST_F(SceneBehavioursTest, LaunchesAreCountedPerDay)
{
    const auto launch = [this] {
        return scene().createObject("Notification").addComponent<MyLocalNotification>().LoginTimes;
    };
    EXPECT_EQ(launch(), 1);
    makeEngine();
    EXPECT_EQ(launch(), 2);
    makeEngine();
    EXPECT_EQ(launch(), 3);
    EXPECT_EQ(prefs().getInt("LoginTimes01/01/2026"), 3);
    // A day on, the key carries a new date, so the count starts again at 1 while the old day's
    // entry stays at 3.
    clock().advance(24 * 3600.0);
    makeEngine();
    EXPECT_EQ(launch(), 1);
    EXPECT_EQ(prefs().getInt("LoginTimes01/02/2026"), 1);
    EXPECT_EQ(prefs().getInt("LoginTimes01/01/2026"), 3);
}

TEST_F(SceneBehavioursTest, ALaunchCountOutOfRangeIsTakenAsAbsent)
{
    // The largest int could not be raised by one without overflow, and a count cannot be negative;
    // both are logged and replaced by a first launch.
    for (const int stored : {std::numeric_limits<int>::max(), -1}) {
        prefs().setInt("LoginTimes01/01/2026", stored);
        engine::LogCapture log;
        EXPECT_EQ(scene().createObject("Notification").addComponent<MyLocalNotification>().LoginTimes, 1) << stored;
        EXPECT_EQ(prefs().getInt("LoginTimes01/01/2026"), 1) << stored;
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "stored LoginTimes01/01/2026 = " + std::to_string(stored)))
            << stored;
    }
}

TEST_F(SceneBehavioursTest, PauseChoosesTheReminder)
{
    // The clock stands at 12:00; the launch is today's first.
    using Record = GF::LocalNotificationData;
    struct Case {
        const char* name;
        std::vector<Record> records;
        std::optional<std::string> reminder;
    };
    // The number after the message is the delay in hours, and the last one an end hour that is
    // itself too late: from 12:00, 4 hours reach 16 and fit below 17, but 5 hours reach 17 and do
    // not. At a launch count of 1, a middle value of 3 lets first through and 1 does not, while
    // second passes with 1.
    const Record first{"first", 2, 3, 0, 22};
    const Record secondOk{"second", 4, 1, 0, 17};
    const Record secondLate{"second", 5, 1, 0, 17};
    const std::vector<Case> cases = {
        {"no records", {}, std::nullopt},
        {"first fits", {first, secondOk}, "first"},
        {"first too late in the day", {Record{"first", 10, 3, 0, 22}}, std::nullopt},
        {"first needs fewer launches", {Record{"first", 2, 1, 0, 22}}, std::nullopt},
        {"second after a failed first", {Record{"first", 2, 1, 0, 22}, secondOk}, "second"},
        {"second fails too", {Record{"first", 2, 1, 0, 22}, secondLate}, std::nullopt},
    };
    // A reference to the shared data, so each case replaces what the behaviour reads; the old
    // records are put back at the end.
    std::vector<Record>& records = GF::DataManager::Instance().localNotificationDatas;
    const std::vector<Record> kept = records;
    MyLocalNotification& notification = scene().createObject("Notification").addComponent<MyLocalNotification>();
    frames(1);
    for (const Case& c : cases) {
        records = c.records;
        // Pausing makes the choice, and resuming lets the next case pause again. The choice is
        // read after resuming, so it has to outlast that.
        engine->pause(true);
        engine->pause(false);
        const auto& chosen = notification.LastReminder();
        ASSERT_EQ(chosen.has_value(), c.reminder.has_value()) << c.name;
        if (!chosen) continue;
        EXPECT_EQ(chosen->message, *c.reminder) << c.name;
        const int hours = *c.reminder == "first" ? 2 : 4;
        EXPECT_EQ(chosen->hour, hours) << c.name;
        EXPECT_EQ(chosen->at, clock().now().addSeconds(hours * 3600.0)) << c.name;
    }
    records = kept;
}
