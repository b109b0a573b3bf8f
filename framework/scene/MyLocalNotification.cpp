/*
 * Keeps a launch count per calendar day in the prefs and, on a pause, chooses between the first
 * two notification records. awake must run before Push, which compares LoginTimes with the first
 * record's limit.
 */
#include "framework/scene/MyLocalNotification.h"

#include "data/DataManager.h"
#include "data/StoredValue.h"
#include "engine/platform/Platform.h"

void MyLocalNotification::awake()
{
    engine::Platform& platform = engine::Platform::current();
    // The date is part of the key, so the count starts again at 1 on a new day.
    const std::string key = "LoginTimes" + platform.clock().now().formatMDY();
    LoginTimes = GF::StoredValue::ReadCount(platform.prefs(), key).value_or(0) + 1;
    platform.prefs().setInt(key, LoginTimes);
}

void MyLocalNotification::onApplicationPause(bool paused)
{
    if (paused) Push();
}

void MyLocalNotification::Push()
{
    m_lastReminder.reset();
    const auto& records = GF::DataManager::Instance().localNotificationDatas;
    if (records.empty()) return;
    const int hourNow = engine::Platform::current().clock().now().hour;
    const GF::LocalNotificationData& first = records[0];
    // The sum does not wrap at midnight: at hour 22 with Hour 3 it is 25, which passes only if
    // LatestTime is above 25.
    if (LoginTimes < first.Times && hourNow + first.Hour < first.LatestTime) {
        NotificationMessage(first.MSG, first.Hour, false);
    } else if (records.size() > 1 && hourNow + records[1].Hour < records[1].LatestTime) {
        NotificationMessage(records[1].MSG, records[1].Hour, false);
    }
}

void MyLocalNotification::NotificationMessage(const std::string& message, int hour, bool /*isRepeatDay*/)
{
    const engine::DateTime at = engine::Platform::current().clock().now().addSeconds(hour * 3600.0);
    m_lastReminder = Reminder{message, hour, at};
}
