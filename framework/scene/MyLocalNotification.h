#pragma once

#include "engine/core/Behaviour.h"
#include "engine/platform/DateTime.h"

#include <optional>
#include <string>

// Counts today's launches and, when the game goes to the background, picks the reminder a
// device would show later. Nothing is handed to the device: the game shows no notification.
class MyLocalNotification : public engine::Behaviour {
public:
    struct Reminder {
        std::string message;
        int hour = 0;
        engine::DateTime at;
    };

    // Launches of the game today, this one included.
    int LoginTimes = 0;

    void Push();
    // Works out when the reminder would show (now + hour hours) and keeps it; passes nothing on.
    void NotificationMessage(const std::string& message, int hour, bool isRepeatDay);
    void CleanNotification() {}

    // The reminder the last Push chose; none when it chose none.
    const std::optional<Reminder>& LastReminder() const { return m_lastReminder; }

protected:
    void awake() override;
    void onApplicationPause(bool paused) override;

private:
    std::optional<Reminder> m_lastReminder;
};
