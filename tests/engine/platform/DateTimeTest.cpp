/*
 * Checks a date and time type of millisecond precision. A table of known dates is converted both
 * ways between fields, ticks, OA day numbers and two text forms. The other tests cover the edges:
 * values that are clamped, rounded or cut, text that must be refused, arithmetic across month and
 * year ends, and ordering.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::DateTime;

namespace {

struct KnownDate {
    DateTime when;
    // Units of 100 ns since 0001-01-01, so 10,000 of them make a millisecond.
    int64_t ticks;
    // The whole part counts days from 1899-12-30 and the fraction is the time of day. For -1.25
    // that is day -1, 1899-12-29, at a quarter of the day, 06:00.
    double oaDate;
    const char* mdy;
    const char* ymd;
    // Monday is 1 and Saturday is 6.
    int dayOfWeek;
};

// Reference values computed independently of this code.
const KnownDate knownDates[] = {
    {{1, 1, 1}, 0, -693593.0, "01/01/0001", "0001/01/01", 1},
    {{1899, 12, 29, 6, 0, 0, 0}, 599263704000000000, -1.25, "12/29/1899", "1899/12/29", 5},
    {{1899, 12, 30}, 599264352000000000, 0.0, "12/30/1899", "1899/12/30", 6},
    {{1900, 1, 1}, 599266080000000000, 2.0, "01/01/1900", "1900/01/01", 1},
    {{1970, 1, 1}, 621355968000000000, 25569.0, "01/01/1970", "1970/01/01", 4},
    {{2000, 2, 29, 12, 34, 56, 789}, 630874244967890000, 36585.5242683912, "02/29/2000", "2000/02/29", 2},
    {{2026, 1, 1}, 639028224000000000, 46023.0, "01/01/2026", "2026/01/01", 4},
    {{2026, 1, 1, 12, 0, 0, 0}, 639028656000000000, 46023.5, "01/01/2026", "2026/01/01", 4},
    {{9999, 12, 31, 23, 59, 59, 999}, 3155378975999990000, 2958465.9999999884, "12/31/9999", "9999/12/31", 5},
};

TEST(DateTime, KnownDatesConvertBothWays) {
    for (const KnownDate& c : knownDates) {
        SCOPED_TRACE(c.when.toString());
        EXPECT_TRUE(c.when.isValid());
        EXPECT_EQ(c.when.ticks(), c.ticks);
        EXPECT_EQ(DateTime::fromTicks(c.ticks), c.when);
        EXPECT_EQ(c.when.oaDate(), c.oaDate);  // exact: stored as text and read back
        EXPECT_EQ(DateTime::fromOADate(c.oaDate), c.when);
        EXPECT_EQ(c.when.formatMDY(), c.mdy);
        EXPECT_EQ(c.when.formatYMD(), c.ymd);
        // The text carries no time of day, so the parsed value is midnight and is compared with
        // date() rather than with the full moment.
        EXPECT_EQ(DateTime::parseMDY(c.mdy), c.when.date());
        EXPECT_EQ(DateTime::parseYMD(c.ymd), c.when.date());
        EXPECT_EQ(c.when.dayOfWeek(), c.dayOfWeek);
    }
}

TEST(DateTime, OADateEdges) {
    // Before 1899-12-30 the fraction still counts forwards from its whole day.
    EXPECT_EQ(DateTime::fromOADate(-0.5), (DateTime{1899, 12, 30, 12, 0, 0, 0}));
    // Day -2 is 1899-12-28, and 0.75 of a day forwards is 18:00. Treating the number as a plain
    // offset would give 06:00 on the 27th.
    EXPECT_EQ(DateTime::fromOADate(-2.75), (DateTime{1899, 12, 28, 18, 0, 0, 0}));
    EXPECT_EQ((DateTime{1899, 12, 28, 18, 0, 0, 0}).oaDate(), -2.75);
    // Rounded to the nearest millisecond, as stored text may carry more digits.
    EXPECT_EQ(DateTime::fromOADate(46023.5 + 0.4 / 86'400'000), (DateTime{2026, 1, 1, 12, 0, 0, 0}));
    // A day has 86,400,000 ms, so this adds 0.6 ms and rounds up to 1, where the 0.4 ms above
    // rounds down to 0.
    EXPECT_EQ(DateTime::fromOADate(46023.5 + 0.6 / 86'400'000), (DateTime{2026, 1, 1, 12, 0, 0, 1}));
    // Unusable numbers give a valid date instead of undefined arithmetic.
    EXPECT_EQ(DateTime::fromOADate(std::nan("")), (DateTime{1899, 12, 30}));
    // Numbers out of range stop at the nearest end: the last millisecond of 9999 here, the first
    // day of year 1 below.
    EXPECT_EQ(DateTime::fromOADate(1e300), DateTime::fromTicks(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(DateTime::fromOADate(-1e300), DateTime{});
}

TEST(DateTime, TicksAreClampedAndTruncatedToMilliseconds) {
    EXPECT_EQ(DateTime::fromTicks(-1), DateTime{});
    EXPECT_EQ(DateTime::fromTicks(std::numeric_limits<int64_t>::max()), (DateTime{9999, 12, 31, 23, 59, 59, 999}));
    // 19,999 ticks are 1.9999 ms. The rest is cut off, not rounded as it is for OA dates.
    EXPECT_EQ(DateTime::fromTicks(19'999), (DateTime{1, 1, 1, 0, 0, 0, 1}));
}

TEST(DateTime, ParsingRejectsAnythingButTheExactForm) {
    // Each entry breaks one rule: zero padding, field width, separator, field order, calendar
    // range or stray characters. The signs and trailing characters matter because lenient number
    // parsing, such as strtol, would accept "+3" and stop quietly at the junk.
    const char* badMDY[] = {"", "3/7/2024", "03/7/2024", "03/07/24", "03/07/02024", " 03/07/2024", "03/07/2024 ",
                            "03/07/2024x", "03-07-2024", "2024/03/07", "13/01/2024", "00/10/2024", "02/30/2024",
                            "02/29/2023", "01/00/2024", "12/31/0000", "+3/07/2024", "03/07/20a4", "03/07/-024",
                            "03/07/2024\n"};
    for (const char* text : badMDY) {
        EXPECT_FALSE(DateTime::parseMDY(text)) << '"' << text << '"';
    }
    const char* badYMD[] = {"", "2024/3/7", "2024/03/7", "24/03/07", "2024-03-07", "03/07/2024", "2024/13/01",
                            "2023/02/29", "2024/04/31", "0000/01/01", "2024/03/07 ", "2024/03/07junk", "2024/03/0 "};
    for (const char* text : badYMD) {
        EXPECT_FALSE(DateTime::parseYMD(text)) << '"' << text << '"';
    }
    EXPECT_EQ(DateTime::parseMDY("02/29/2024"), (DateTime{2024, 2, 29}));
    EXPECT_EQ(DateTime::parseYMD("1900/02/28"), (DateTime{1900, 2, 28}));
    // 1900 divides by 100 but not by 400, so it has no 29 February; 2000 divides by 400 and has
    // one.
    EXPECT_FALSE(DateTime::parseYMD("1900/02/29"));  // not a leap year
    EXPECT_EQ(DateTime::parseYMD("2000/02/29"), (DateTime{2000, 2, 29}));
}

TEST(DateTime, Arithmetic) {
    const DateTime newYearsEve{2025, 12, 31, 23, 59, 59, 500};
    // The half second carries through every field, from the milliseconds up to the year.
    EXPECT_EQ(newYearsEve.addSeconds(0.5), (DateTime{2026, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(newYearsEve.addSeconds(-86'400.0), (DateTime{2025, 12, 30, 23, 59, 59, 500}));
    EXPECT_EQ(newYearsEve.addSeconds(0.0004), newYearsEve);  // rounds to the millisecond
    EXPECT_EQ(newYearsEve.addSeconds(std::nan("")), newYearsEve);
    EXPECT_EQ(DateTime{}.addSeconds(-1.0), DateTime{});  // clamped at the first day
    EXPECT_EQ((DateTime{2024, 2, 28}).addDays(1), (DateTime{2024, 2, 29}));
    EXPECT_EQ((DateTime{2023, 2, 28}).addDays(1), (DateTime{2023, 3, 1}));
    // The span includes 29 February 2024, so 366 days lead back to the same day of the year
    // before.
    EXPECT_EQ((DateTime{2024, 3, 1}).addDays(-366), (DateTime{2023, 3, 1}));
    EXPECT_EQ(newYearsEve.date(), (DateTime{2025, 12, 31}));

    // Away time the way the game measures it: 11 hours, and a clock set back.
    const DateTime paused{2026, 1, 1, 12, 0, 0, 0};
    EXPECT_DOUBLE_EQ(paused.addSeconds(11 * 3600).secondsSince(paused), 39'600.0);
    // The sign is kept: a clock set back gives a negative span, which callers have to expect.
    EXPECT_DOUBLE_EQ(paused.secondsSince(paused.addSeconds(90.25)), -90.25);
}

TEST(DateTime, OrdersChronologically) {
    const DateTime a{2026, 1, 1, 12, 0, 0, 0};
    EXPECT_LT(a, a.addSeconds(0.001));
    EXPECT_LT((DateTime{2025, 12, 31, 23, 59, 59, 999}), a);
    // The later month decides, although the other side has the larger day and hour.
    EXPECT_GT((DateTime{2026, 2, 1}), (DateTime{2026, 1, 31, 23}));
    // Fields left out are zero, so this is noon exactly.
    EXPECT_EQ(a, (DateTime{2026, 1, 1, 12}));
    EXPECT_NE(a, a.date());
}

}  // namespace
