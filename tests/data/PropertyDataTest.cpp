/*
 * Checks how AddProperty merges a list of number pairs into another: the second number is summed
 * where the first is already present, and a new first number is appended in order of arrival.
 */
#include "data/PropertyData.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<GF::PropertyLevelData>;

GF::PropertyData Set(Entries entries)
{
    GF::PropertyData data;
    data.LevelDatas = std::move(entries);
    return data;
}

TEST(PropertyDataTest, SameIdsAddAndNewIdsAppendInOrder)
{
    const GF::PropertyData first = Set({{5, 10}, {8, 3}});
    GF::PropertyData sum;
    sum.AddProperty(first);
    sum.AddProperty(Set({{5, 20}, {9, 1}}));
    EXPECT_EQ(sum.LevelDatas, (Entries{{5, 30}, {8, 3}, {9, 1}}));
    EXPECT_EQ(first.LevelDatas, (Entries{{5, 10}, {8, 3}}));
}

TEST(PropertyDataTest, RepeatedIdsInOneMergeEndAsOneSummedEntry)
{
    GF::PropertyData sum = Set({{1, 1}});
    sum.AddProperty(Set({{5, 2}, {5, 3}, {1, 4}}));
    EXPECT_EQ(sum.LevelDatas, (Entries{{1, 5}, {5, 5}}));
}

TEST(PropertyDataTest, MergingASetIntoItselfDoublesIt)
{
    GF::PropertyData data = Set({{5, 2}, {8, 3}});
    // Source and target are one list here, so the merge must give 2 + 2 = 4 and 3 + 3 = 6 without
    // growing the list it is reading.
    data.AddProperty(data);
    EXPECT_EQ(data.LevelDatas, (Entries{{5, 4}, {8, 6}}));
}

}  // namespace
