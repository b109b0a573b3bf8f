#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time of day, millisecond precision, years 1 to 9999 (no time zone).
// Members compare in declaration order, which is chronological for valid values.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    auto operator<=>(const DateTime&) const = default;

    bool isValid() const;

    // 100-ns ticks since 0001-01-01 00:00. Out-of-range ticks are clamped to the supported
    // years; sub-millisecond ticks are dropped.
    static DateTime fromTicks(int64_t ticks);
    int64_t ticks() const;

    // OLE Automation date: days since 1899-12-30 00:00, the fraction being the time of day.
    // Before that day the whole part counts days back and the fraction still runs forwards
    // (-1.25 is 1899-12-29 06:00). Rounded to the millisecond; NaN gives 1899-12-30.
    double oaDate() const;
    static DateTime fromOADate(double days);

    // Invariant "MM/dd/yyyy" and "yyyy/MM/dd". Parsing is exact: two-digit month and day,
    // four-digit year, a real calendar date, nothing before or after.
    std::string formatMDY() const;
    std::string formatYMD() const;
    static std::optional<DateTime> parseMDY(std::string_view text);
    static std::optional<DateTime> parseYMD(std::string_view text);

    DateTime date() const;  // midnight of the same day
    DateTime addSeconds(double seconds) const;  // rounded to the millisecond
    DateTime addDays(int days) const;
    int dayOfWeek() const;  // 0 = Sunday
    double secondsSince(const DateTime& earlier) const;

    // "yyyy-MM-dd HH:mm:ss.fff", for logs and test output.
    std::string toString() const;

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);
};

std::ostream& operator<<(std::ostream& out, const DateTime& value);

}  // namespace engine
