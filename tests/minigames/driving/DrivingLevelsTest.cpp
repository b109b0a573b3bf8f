#include "data/validation/ContentProblems.h"
#include "data/validation/DrivingLevelCheck.h"
#include "data/validation/LoadedContent.h"
#include "engine/platform/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

namespace {

// The shipped levels keep every rule the validator proves, fast enough to run on every build.
TEST(DrivingLevelsTest, ShippedLevelsKeepTheRules)
{
    engine::LogCapture quiet;
    GF::ContentProblems problems;
    const GF::LoadedContent content(DS_CONTENT_DIR, problems);
    ASSERT_TRUE(content.config);
    const std::set<int> ids(content.config->MiniGameLevelID.begin(), content.config->MiniGameLevelID.end());
    ASSERT_GE(ids.size(), 10u);
    GF::ContentProblems found;
    const auto start = std::chrono::steady_clock::now();
    const std::size_t sound = GF::DrivingLevelCheck(content, found).CheckAll();
    const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (const GF::ContentProblem& p : found.Problems()) ADD_FAILURE() << p.Text();
    EXPECT_EQ(sound, ids.size());
    RecordProperty("driving_check_ms", std::to_string(took));
    EXPECT_LT(took, 2000.0);
}

}  // namespace
