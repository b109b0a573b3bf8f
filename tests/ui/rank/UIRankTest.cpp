/*
 * Opens the ranking board in a whole game started from stored values and checks what it shows and
 * how it closes. OpenBoard plays up to the main screen, calls the rank handler and returns the
 * panel. The tests compare the panel's texts and data with the stored class and score, then drive
 * its go and close handlers.
 */
#include "../UiGame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/rank/UIExamResultCunJi.h"
#include "ui/rank/UIRank.h"

#include <gtest/gtest.h>

using uitest::UiGame;

namespace {

UiGame::Options Stored(std::map<std::string, int> stored) { return UiGame::ExamSchool(std::move(stored)); }

UIRank* Board() { return UiGame::Panel<UIRank>(EUITYPE::UIRank); }

int MarksShown(const UIRank& board)
{
    int shown = 0;
    // An unset mark counts as not shown.
    for (const auto& mark : board.objRank) shown += mark && mark->activeSelf() ? 1 : 0;
    return shown;
}

// Opened through the main screen's rank button handler (the button itself shows with the exam).
UIRank* OpenBoard(UiGame& game)
{
    // Null when the main screen is not reached or the loading screen does not go away, so the
    // tests assert the result before using it.
    if (!game.RunToMainScreen() || !game.RunUntil([] { return !UiGame::Loading(); })) return nullptr;
    UiGame::Main()->OnRankClick();
    game.RunFor(0.3f);
    return Board();
}

}  // namespace

TEST(UIRankTest, ShowsTheStoredClassScoreAndTheOwnRowAmongItsRivals)
{
    struct Case {
        std::map<std::string, int> stored;
        // The stored level is brought into 1 to 6: 0 shows as class 1 and 9 as class 6.
        int type;
        const char* title;
        // 7 - type marks are lit, one for class 6 and six for class 1.
        int marks;
        const char* score;
        // Counts the rivals above: a score of 350 has four of the eight below it and so gets rank
        // 4.
        int ownRank;
    };
    // Class 6 has eight rivals scored 100..600 (four below 350); class 1 eight scored 32000..60000.
    for (const Case& c : {Case{{}, 6, "Grade 6 School", 1, "0", 8},
                          Case{{{"SchoolLevel0", 6}, {"ExamScore0", 350}}, 6, "Grade 6 School", 1, "350", 4},
                          Case{{{"SchoolLevel0", 1}, {"ExamScore0", 70000}}, 1, "Grade 1 School", 6, "70000", 0},
                          Case{{{"SchoolLevel0", 0}}, 1, "Grade 1 School", 6, "0", 8},
                          Case{{{"SchoolLevel0", 9}}, 6, "Grade 6 School", 1, "0", 8}}) {
        SCOPED_TRACE(c.type);
        UiGame game(Stored(c.stored));
        UIRank* board = OpenBoard(game);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->curType, c.type);
        EXPECT_EQ(board->txtTitle->text(), c.title);
        EXPECT_EQ(MarksShown(*board), c.marks);
        EXPECT_EQ(board->zongPingText->text(), c.score);
        EXPECT_EQ(board->addPeopleText->text(), std::to_string(game.Manager().MaxStudentCount()));
        ASSERT_TRUE(board->selfData);
        EXPECT_EQ(board->selfData->rank, c.ownRank);
        ASSERT_EQ(board->cunJiNow->arrData.size(), 9u);
        // Nine rows run from low to high, so rank 0 is at index 8 and rank 8 at index 0.
        EXPECT_EQ(board->cunJiNow->arrData[8 - static_cast<std::size_t>(c.ownRank)].name, "My School");
    }
}

TEST(UIRankTest, GoActsOnlyOnceAnExamIsDueAndOnlyOnce)
{
    UiGame game(Stored({}));
    UIRank* board = OpenBoard(game);
    ASSERT_NE(board, nullptr);
    game.Manager().SetExamCD(120);
    board->OnGoClick();
    game.RunFor(0.5f);
    EXPECT_EQ(Board(), board) << "the countdown still runs";

    game.Manager().SetExamCD(0);
    board->OnGoClick();
    // Comes while the go tap is already closing the board, before a frame has run.
    board->OnCloseClick();
    EXPECT_FALSE(board->handleAble()) << "a second tap during the closing does nothing";
    ASSERT_TRUE(game.RunUntil([] { return Board() == nullptr; }, 1.f));
}
