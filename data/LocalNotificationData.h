/*
 * Holds one local notification as plain values with defaults; Fields hands each value with its
 * JSON key to a visitor, which decides what happens to it.
 */
#pragma once

#include <string>

namespace GF {

// A local notification ("GameData/LocalNotificationData.json").
struct LocalNotificationData {
    std::string MSG;
    int Hour = 0;
    int Times = 1;
    int EarliestTime = 0;
    int LatestTime = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("MSG", self.MSG);
        v("Hour", self.Hour);
        v("Times", self.Times);
        v("EarliestTime", self.EarliestTime);
        v("LatestTime", self.LatestTime);
    }
};

}  // namespace GF
