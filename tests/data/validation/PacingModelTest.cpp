/*
 * Runs the pacing model on the shipped content and checks that the school page holds the model's
 * current table and that exams shorten the way to the stars on each map. Each test loads the
 * content anew through ShippedContent.
 */
#include "data/validation/LoadedContent.h"
#include "data/validation/PacingModel.h"
#include "data/validation/SchoolMaps.h"
#include "engine/platform/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Members are built in this order, and each needs those above it: the content reports into
// problems, the maps read the content, and the model uses both. The log capture comes first so
// that it is active while the content loads.
struct ShippedContent {
    engine::LogCapture quiet;
    GF::ContentProblems problems;
    GF::LoadedContent content{DS_CONTENT_DIR, problems};
    GF::SchoolMaps maps{content};
    GF::PacingModel model{content, maps};
};

TEST(PacingModelTest, TheSchoolPageShowsTheTableTheModelPrints)
{
    const ShippedContent shipped;
    ASSERT_TRUE(shipped.problems.Empty()) << shipped.problems.Problems().front().Text();
    std::ifstream page(DS_SOURCE_DIR "/docs/school.md");
    std::stringstream text;
    text << page.rdbuf();
    // The page must contain this text character for character, so a change in content or model
    // calls for updating the page.
    const std::string table = shipped.model.Table(nullptr);
    EXPECT_NE(text.str().find(table), std::string::npos) << "docs/school.md lacks the model's table:\n" << table;
}

TEST(PacingModelTest, ExamsStartOnEveryMapAndShortenIt)
{
    const ShippedContent shipped;
    for (int map = 0; map < 3; ++map) {
        SCOPED_TRACE("map " + std::to_string(map + 1));
        EXPECT_TRUE(shipped.model.ExamCanStart(map));
        const GF::PacingModel::Run without = shipped.model.Play(map, false);
        const GF::PacingModel::Run with = shipped.model.Play(map, true);
        EXPECT_TRUE(with.examsRan);
        EXPECT_FALSE(without.examsRan);
        // A star time may be empty, so both are checked before they are dereferenced.
        ASSERT_TRUE(without.starMinutes[4] && with.starMinutes[4]);
        EXPECT_LT(*with.starMinutes[4], *without.starMinutes[4]);
        // Stars come in order, each no earlier than the one before.
        for (std::size_t star = 1; star < with.starMinutes.size(); ++star) {
            EXPECT_LE(*with.starMinutes[star - 1], *with.starMinutes[star]);
        }
    }
}

}  // namespace
