/*
 * Converts between calendar fields, 100-ns ticks and OLE Automation dates, and parses and prints
 * dates. Arithmetic goes through ticks: the fields become a day count plus a time of day, the
 * offset is added, and fromTicks splits the sum into fields again. Parsing reads fixed digit
 * positions and then checks the result against the calendar. Converting to ticks checks nothing,
 * so the fields must already be valid there.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr int64_t MillisPerDay = 86'400'000;
constexpr int64_t MaxTicks = 3'652'059 * DateTime::TicksPerDay - 1;  // 9999-12-31 23:59:59.9999999
constexpr int64_t OADateEpochDays = 693'593;                        // 0001-01-01 .. 1899-12-30

// Days from 0001-01-01 to the given proleptic Gregorian date. Shifting the year to start in
// March puts the leap day last, so each year's day count is a simple formula.
int64_t daysFromCivil(int year, int month, int day) {
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    // Division truncates towards zero, so negative years are shifted first to round down: y = -1
    // gives -400 / 400 = -1, where plain division would give era 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;
    // The fraction yields the days before a month counted from March: April (1) gives 155 / 5 = 31
    // and May (2) gives 308 / 5 = 61.
    const int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // era * 146097 + dayOfEra counts from 0000-03-01; 306 days later is 0001-01-01.
    return era * 146'097 + dayOfEra - 306;
}

// Inverse of daysFromCivil. Day 0 becomes z = 306, in era 0 and year 0 of the era; shifted month
// 10 then maps to January and moves the year on to 1, giving 0001-01-01.
void civilFromDays(int64_t days, int& year, int& month, int& day) {
    const int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t dayOfEra = z - era * 146'097;
    // Takes out the leap days passed so far so that dividing by 365 lands on the right year. Day
    // 1460, the leap day closing the first four years, becomes 1459 and stays in year 3; undivided
    // by this correction it would fall in year 4.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

std::optional<int> parseDigits(std::string_view text, std::size_t offset, std::size_t count) {
    const std::string_view part = text.substr(offset, count);
    // substr shortens a part that runs past the end, hence the size test. The digit test refuses
    // signs and spaces, so from_chars reads the whole part.
    if (part.size() != count || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value;
}

std::optional<DateTime> makeDate(std::optional<int> year, std::optional<int> month, std::optional<int> day) {
    if (!year || !month || !day) {
        return std::nullopt;
    }
    DateTime result{*year, *month, *day};
    // Digits alone do not make a date: 02/30 parses as numbers but is refused here.
    if (!result.isValid()) {
        return std::nullopt;
    }
    return result;
}

}  // namespace

// Century years need to divide by 400: 2000 is a leap year, 1900 is not.
bool DateTime::isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::daysInMonth(int y, int m) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index in range; with a length of 0, no day fits such a month.
    if (m < 1 || m > 12) {
        return 0;
    }
    return m == 2 && isLeapYear(y) ? 29 : lengths[m - 1];
}

bool DateTime::isValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
           millisecond < 1000;
}

DateTime DateTime::fromTicks(int64_t ticks) {
    ticks = std::clamp<int64_t>(ticks, 0, MaxTicks);
    DateTime result;
    civilFromDays(ticks / TicksPerDay, result.year, result.month, result.day);
    // The time of day is peeled from the smallest unit up: 3,723,004 ms leaves 4 ms, then 3 s, 2
    // min and 1 h.
    int64_t millis = (ticks % TicksPerDay) / TicksPerMillisecond;
    result.millisecond = static_cast<int>(millis % 1000);
    millis /= 1000;
    result.second = static_cast<int>(millis % 60);
    millis /= 60;
    result.minute = static_cast<int>(millis % 60);
    result.hour = static_cast<int>(millis / 60);
    return result;
}

int64_t DateTime::ticks() const {
    const int64_t millisOfDay = ((static_cast<int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
    return daysFromCivil(year, month, day) * TicksPerDay + millisOfDay * TicksPerMillisecond;
}

double DateTime::oaDate() const {
    const int64_t millis = ticks() / TicksPerMillisecond - OADateEpochDays * MillisPerDay;
    if (millis >= 0) {
        return static_cast<double>(millis) / MillisPerDay;
    }
    // Whole days back, minus the time of day as a positive fraction.
    const int64_t wholeDays = (millis - (MillisPerDay - 1)) / MillisPerDay;  // floor
    // For 1899-12-29 06:00, millis is -64,800,000, wholeDays is -1 and timeOfDay is 21,600,000, a
    // quarter day, so the result is -1 - 0.25 = -1.25.
    const int64_t timeOfDay = millis - wholeDays * MillisPerDay;
    return static_cast<double>(wholeDays) - static_cast<double>(timeOfDay) / MillisPerDay;
}

DateTime DateTime::fromOADate(double days) {
    // NaN would pass through the clamp below unchanged, and llround has no meaningful result for
    // it.
    if (std::isnan(days)) {
        days = 0.0;
    }
    // Beyond the supported years either way; also keeps llround in range.
    constexpr double limit = 3'000'000.0;
    days = std::clamp(days, -limit, limit);
    int64_t millis = std::llround(days * MillisPerDay);
    if (millis < 0) {
        // The fraction of a negative date runs forwards from its whole day.
        const int64_t fraction = millis % MillisPerDay;  // in (-MillisPerDay, 0]
        // Mirrors the fraction about the whole day: -1.25 is -108,000,000 ms with fraction
        // -21,600,000, and taking that away twice gives -64,800,000, which is 18 hours before the
        // epoch.
        millis -= 2 * fraction;
    }
    const int64_t epochMillis = OADateEpochDays * MillisPerDay + millis;
    return fromTicks(std::clamp<int64_t>(epochMillis, 0, MaxTicks / TicksPerMillisecond) * TicksPerMillisecond);
}

std::string DateTime::formatMDY() const { return fmt::format("{:02}/{:02}/{:04}", month, day, year); }

std::string DateTime::formatYMD() const { return fmt::format("{:04}/{:02}/{:02}", year, month, day); }

std::optional<DateTime> DateTime::parseMDY(std::string_view text) {
    // The length is tested first, so the separator lookups and the fixed digit offsets stay within
    // the text.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') {
        return std::nullopt;
    }
    return makeDate(parseDigits(text, 6, 4), parseDigits(text, 0, 2), parseDigits(text, 3, 2));
}

std::optional<DateTime> DateTime::parseYMD(std::string_view text) {
    if (text.size() != 10 || text[4] != '/' || text[7] != '/') {
        return std::nullopt;
    }
    return makeDate(parseDigits(text, 0, 4), parseDigits(text, 5, 2), parseDigits(text, 8, 2));
}

DateTime DateTime::date() const { return DateTime{year, month, day}; }

DateTime DateTime::addSeconds(double seconds) const {
    // NaN and infinities leave the time as it is.
    if (!std::isfinite(seconds)) {
        return *this;
    }
    constexpr double limit = 4.0e11;  // more seconds than the supported years hold
    // The limit also keeps the sum within int64_t: 4.0e11 seconds are 4.0e18 ticks, and a valid
    // date adds less than 3.2e18, against a maximum of about 9.2e18.
    const int64_t millis = std::llround(std::clamp(seconds, -limit, limit) * 1000.0);
    return fromTicks(ticks() + millis * TicksPerMillisecond);
}

DateTime DateTime::addDays(int days) const { return fromTicks(ticks() + static_cast<int64_t>(days) * TicksPerDay); }

int DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((daysFromCivil(year, month, day) + 1) % 7);
}

double DateTime::secondsSince(const DateTime& earlier) const {
    // Negative when the argument is in fact the later time.
    return static_cast<double>(ticks() - earlier.ticks()) / TicksPerSecond;
}

std::string DateTime::toString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", year, month, day, hour, minute, second,
                       millisecond);
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) { return out << value.toString(); }

}  // namespace engine
