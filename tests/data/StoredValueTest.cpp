/*
 * Checks reading single numbers from preferences and setting bad values aside. ReadCount and
 * ReadNumber give nothing both for an absent key and for an unusable value, but only the unusable
 * value is logged. MoveAside renames a value to the first free ".corrupt-N" key and keeps its
 * kind, whether string, int or float.
 */
#include "data/StoredValue.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using GF::StoredValue;

TEST(StoredValue, CountsOutOfRangeAreAbsentAndLogged)
{
    const auto prefs = engine::Prefs::inMemory();
    constexpr int kMax = std::numeric_limits<int>::max();
    // The largest int is refused although it is not negative, so the accepted range is 0 to kMax -
    // 1; -kMax - 1 is the smallest int.
    const std::pair<int, std::optional<int>> cases[] = {
        {0, 0}, {7, 7}, {kMax - 1, kMax - 1}, {kMax, std::nullopt}, {-1, std::nullopt}, {-kMax - 1, std::nullopt}};
    for (const auto& [stored, expected] : cases) {
        prefs->setInt("Count", stored);
        engine::LogCapture log;
        EXPECT_EQ(StoredValue::ReadCount(*prefs, "Count"), expected) << stored;
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "stored Count = " + std::to_string(stored) + " is out of range"),
                  !expected)
            << stored;
    }
    engine::LogCapture log;
    EXPECT_EQ(StoredValue::ReadCount(*prefs, "Missing"), std::nullopt);
    EXPECT_TRUE(log.lines().empty()) << "an absent key is no error";
}

TEST(StoredValue, FloatsThatAreNoNumberAreAbsentAndLogged)
{
    const auto prefs = engine::Prefs::inMemory();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (const float stored : {kInf, -kInf}) {
        prefs->setFloat("Time", stored);
        engine::LogCapture log;
        EXPECT_EQ(StoredValue::ReadNumber(*prefs, "Time"), std::nullopt) << stored;
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "stored Time = ")) << stored;
    }
    prefs->setFloat("Time", 120.5f);
    EXPECT_EQ(StoredValue::ReadNumber(*prefs, "Time"), 120.5f);
    engine::LogCapture log;
    // Finite is the check without the preferences, so NaN can be given to it directly. Negative
    // numbers such as -0.5 pass, unlike in ReadCount.
    EXPECT_EQ(StoredValue::Finite("Time", std::nanf("")), std::nullopt);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "stored Time = nan is no number"));
    EXPECT_EQ(StoredValue::Finite("Time", -0.5f), -0.5f);
}

TEST(StoredValue, MoveAsideKeepsTheValueAndItsKindUnderTheFirstFreeKey)
{
    const auto prefs = engine::Prefs::inMemory();
    prefs->setString("List", "{broken");
    EXPECT_EQ(StoredValue::MoveAside(*prefs, "List"), "List.corrupt-1");
    EXPECT_FALSE(prefs->hasKey("List"));
    EXPECT_EQ(prefs->getString("List.corrupt-1"), "{broken");

    prefs->setInt("List", 0);  // another kind, and the value a wrong-kind read also gives
    EXPECT_EQ(StoredValue::MoveAside(*prefs, "List"), "List.corrupt-2");
    // The fallback is 5, so a result of 0 can only come from a stored int; a fallback of 0 would
    // hide a lost value.
    EXPECT_EQ(prefs->getInt("List.corrupt-2", 5), 0);
    prefs->setFloat("List", 2.5f);
    EXPECT_EQ(StoredValue::MoveAside(*prefs, "List"), "List.corrupt-3");
    EXPECT_EQ(prefs->getFloat("List.corrupt-3"), 2.5f);
    // Three values have passed through the same key by now, and each has its own number.
    EXPECT_EQ(prefs->getString("List.corrupt-1"), "{broken") << "earlier copies stay";
    EXPECT_EQ(StoredValue::MoveAside(*prefs, "Absent"), "");
}

}  // namespace
