/*
 * Checks the puzzle's rules on plain data, without a scene. Level texts are parsed against one
 * small catalogue, and the parsed level goes either to MianData for the counts per face or into a
 * BoardModel, on which slides run and the solver searches. The solver's answers are then replayed
 * through the same slides, so the search and the movement rule are held against each other. Nearly
 * everything runs over tables of cases, with the case's name or text attached to a failure.
 */
#include "minigames/bulldozer/BoardModel.h"
#include "minigames/bulldozer/ConfigData.h"
#include "minigames/bulldozer/Footprint.h"
#include "minigames/bulldozer/LevelSolver.h"
#include "minigames/bulldozer/MapData.h"
#include "minigames/bulldozer/MianData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using TuiTu::BoardModel;
using Cell = BoardModel::Cell;

// Two holes matter to the tests: id 2 has no occupy, and id 3 is absent. Ids 4, 5 and 6 cover a
// pair to the left, a pair downward and a block of six.
const char* kCatalogue = R"({
 "toolData": {
  "1": {"id": 1, "model": "huaKuai", "occupy": "1"},
  "2": {"id": 2, "model": "shitou"},
  "4": {"id": 4, "model": "weilan", "occupy": "2-h"},
  "5": {"id": 5, "model": "youtong", "occupy": "2"},
  "6": {"id": 6, "model": "fangzi", "occupy": "6"}
 },
 "toolDataKeyList": [1, 2, 4, 5, 6]})";

// A parse failure is recorded and an empty catalogue returned, so the caller goes on without
// dereferencing an empty optional. Level does the same.
TuiTu::ConfigData Catalogue()
{
    std::string error;
    const auto config = TuiTu::ConfigData::Parse(kCatalogue, &error);
    EXPECT_TRUE(config) << error;
    return config.value_or(TuiTu::ConfigData{});
}

// The text is part of the failure message because the tables below build many levels through this
// one helper.
TuiTu::MapData Level(const std::string& text)
{
    std::string error;
    const auto level = TuiTu::MapData::Parse(text, Catalogue(), &error);
    EXPECT_TRUE(level) << error << "\n" << text;
    return level.value_or(TuiTu::MapData{});
}

TEST(BulldozerFilesTest, FootprintsReachLeftForThePairAndRightForTheBlocks)
{
    // Offsets from the tool's own cell, which is not listed itself: "6" has five extra cells and
    // covers two columns by three rows, "8" has seven and covers four rows. Negative y reaches
    // downward. A code without a rule, such as "2-v", gives no extra cells.
    const struct {
        const char* occupy;
        std::vector<engine::Vector2> extra;
    } cases[] = {
        {"2-h", {{-1, 0}}},
        {"2", {{0, -1}}},
        {"6", {{1, 0}, {0, -1}, {1, -1}, {0, -2}, {1, -2}}},
        {"8", {{1, 0}, {0, -1}, {1, -1}, {0, -2}, {1, -2}, {0, -3}, {1, -3}}},
        {"", {}},
        {"1", {}},
        {"2-v", {}},
    };
    for (const auto& c : cases) {
        const std::vector<engine::Vector2> got = TuiTu::Footprint::ExtraCells(c.occupy);
        // Stops the test on a wrong size, since the loop below indexes both lists with got's
        // length. The order of the cells is compared too.
        ASSERT_EQ(got.size(), c.extra.size()) << c.occupy;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x, c.extra[i].x) << c.occupy;
            EXPECT_EQ(got[i].y, c.extra[i].y) << c.occupy;
        }
    }
}

TEST(BulldozerFilesTest, BadFilesReadAsNoRecordWithAReason)
{
    const TuiTu::ConfigData catalogue = Catalogue();
    EXPECT_EQ(catalogue.toolData.size(), 5u);
    EXPECT_EQ(catalogue.Find(2)->occupy, "");  // absent: one cell
    EXPECT_EQ(catalogue.Find(3), nullptr);
    // Each reason is a fragment that must occur somewhere in the error text, so the wording around
    // it can change freely.
    const struct {
        const char* text;
        const char* reason;
    } levels[] = {
        {"", "empty"},
        {"  \n", "empty"},
        {"{\"setX\": 3,", "parse error"},
        {"{\"setX\": \"three\"}", "setX"},
        {"{\"arrToolData\": {}}", "arrToolData"},
    };
    for (const auto& c : levels) {
        std::string error;
        EXPECT_FALSE(TuiTu::MapData::Parse(c.text, catalogue, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    }
    // A key must be a number and agree with the id inside its entry: key "2" holding id 3 is
    // refused, because lookups by key and by id would otherwise disagree.
    const char* catalogues[][2] = {
        {"[", "parse error"},
        {"[]", "not a JSON object"},
        {R"({"toolData": {"x1": {"id": 1}}})", "not a tool id"},
        {R"({"toolData": {"2": {"id": 3}}})", "holds the entry of id 3"},
        {R"({"toolData": {"2": {"id": "two"}}})", "toolData 2"},
    };
    for (const auto& [text, reason] : catalogues) {
        std::string error;
        EXPECT_FALSE(TuiTu::ConfigData::Parse(text, &error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
    EXPECT_EQ(TuiTu::MapData::PathOf(12), "TuiTuMap/Level_12.json");
}

TEST(BulldozerFilesTest, ExtraCellsComeFromTheCatalogueNeverFromTheFile)
{
    const TuiTu::MapData level = Level(R"({"setX": 4, "setY": 3, "setZ": 2, "arrToolData": [
        {"id": 4, "x": 2, "y": 4, "arrExtraP": [{"x": 5, "y": 5}, {"x": 6, "y": 6}]},
        {"id": 9, "x": 0, "y": 5}, {"id": 2, "x": 3, "y": 5, "unknownKey": 1}]})");
    // The first tool's text lists two extra cells, yet one comes out, at x = -1 as "2-h"
    // prescribes. Id 9 stays in the list though the catalogue lacks it, and the unknown key does
    // not make the parse fail.
    ASSERT_EQ(level.arrToolData.size(), 3u);
    ASSERT_EQ(level.arrToolData[0].arrExtraP.size(), 1u);
    EXPECT_EQ(level.arrToolData[0].arrExtraP[0].x, -1.f);
    EXPECT_TRUE(level.arrToolData[1].arrExtraP.empty());  // not in the catalogue: no footprint
    EXPECT_TRUE(level.arrToolData[2].arrExtraP.empty());
}

// The counts follow the game's rule even where a level is badly authored.
TEST(BulldozerRulesTest, FaceCountsAndStartsFollowThePlacements)
{
    // The front has 3 x 3 = 9 plates in rows y = 3 to 5. In the overlap case the pair at (1, 5)
    // also covers (1, 4), where the rock stands: 9 - 2 - 1 = 6, the shared cell being taken off
    // twice. The fence at (0, 4) reaches to x = -1 and still takes off two, leaving 7. The last
    // case puts one tool on each of four faces, so faces is 4 while the front keeps its 9.
    const struct {
        const char* name;
        const char* tools;
        int needFront;
        std::optional<Cell> start;
        std::size_t faces;
    } cases[] = {
        {"one rock", R"([{"id": 1, "x": 0, "y": 3}, {"id": 2, "x": 1, "y": 4}])", 8, Cell{0, 3}, 1},
        {"the later start wins, neither lowers the count",
         R"([{"id": 1, "x": 0, "y": 3}, {"id": 1, "x": 2, "y": 5}])", 9, Cell{2, 5}, 1},
        {"overlapping tools lower by every cell", R"([{"id": 1, "x": 0, "y": 3}, {"id": 5, "x": 1, "y": 5},
            {"id": 2, "x": 1, "y": 4}])", 6, Cell{0, 3}, 1},
        {"a footprint off the board still lowers", R"([{"id": 1, "x": 1, "y": 3}, {"id": 4, "x": 0, "y": 4}])", 7,
         Cell{1, 3}, 1},
        {"tools of the other faces leave the front alone",
         R"([{"id": 1, "x": 0, "y": 3}, {"id": 2, "x": 4, "y": 4}, {"id": 2, "x": 0, "y": 1}, {"id": 2, "x": 3, "y": 0}])",
         9, Cell{0, 3}, 4},
    };
    for (const auto& c : cases) {
        // The table holds just the tool lists; the board's size is the same for every case and is
        // added here.
        const TuiTu::MapData level =
            Level(std::string(R"({"setX": 3, "setY": 3, "setZ": 2, "arrToolData": )") + c.tools + "}");
        const auto faces = TuiTu::MianData::ForLevel(level, BoardModel::kStartMarkerId);
        EXPECT_EQ(faces.size(), c.faces) << c.name;
        const BoardModel board(level);
        EXPECT_EQ(board.NeedPaintCount(), c.needFront) << c.name;
        EXPECT_EQ(board.Start(), c.start) << c.name;
    }
    // Side faces count with setZ columns.
    const auto faces = TuiTu::MianData::ForLevel(
        Level(R"({"setX": 3, "setY": 3, "setZ": 2, "arrToolData": [{"id": 2, "x": 4, "y": 4}]})"), 1);
    // The rock's x of 4 lies beyond the front's three columns, so it belongs to face 1: two
    // columns by three rows less the rock, 5 plates. Without a start marker there, that face has
    // no start.
    EXPECT_EQ(faces.at(1).needPaintCount, 2 * 3 - 1);
    EXPECT_FALSE(faces.at(1).huaKuaiP);
}

TEST(BulldozerRulesTest, SlidesStopAtTheEdgeAndAtCoveredPlates)
{
    // 4 x 3 board, rows y = 3..5; a rock at (2, 4).
    const BoardModel board(
        Level(R"({"setX": 4, "setY": 3, "setZ": 4, "arrToolData": [{"id": 1, "x": 0, "y": 4}, {"id": 2, "x": 2, "y": 4}]})"));
    // The entered list leaves out the cell the slide begins on and runs in the order of travel, so
    // its last element is where the slide ends. An empty list means no move.
    const struct {
        const char* name;
        Cell from;
        int dx, dy;
        std::vector<Cell> entered;
    } cases[] = {
        {"right into the rock stops before it", {0, 4}, 1, 0, {{1, 4}}},
        {"up to the top edge", {0, 4}, 0, 1, {{0, 5}}},
        {"down to the bottom edge", {0, 5}, 0, -1, {{0, 4}, {0, 3}}},
        {"left at the edge moves nothing", {0, 4}, -1, 0, {}},
        {"against the rock moves nothing", {1, 4}, 1, 0, {}},
        {"a whole row", {0, 3}, 1, 0, {{1, 3}, {2, 3}, {3, 3}}},
    };
    for (const auto& c : cases) EXPECT_EQ(board.Slide(c.from, c.dx, c.dy), c.entered) << c.name;
    EXPECT_TRUE(board.Faults().empty());
    // 4 x 3 = 12 plates less the rock; the start's plate counts as free.
    EXPECT_EQ(board.FreePlateCount(), 11);
}

// Plays an answer on the board the way the game paints: every plate entered counts once.
int PaintedBy(const BoardModel& board, const std::vector<TuiTu::LevelSolver::Swipe>& swipes)
{
    // The start's plate is painted before the first swipe. The set holds plate indices, so
    // crossing a plate again adds nothing. The board must have a start, as it is dereferenced
    // without a check.
    std::set<int> painted{board.PlateIndex(*board.Start())};
    Cell at = *board.Start();
    for (const auto& s : swipes) {
        const std::vector<Cell> cells = board.Slide(at, s.dx, s.dy);
        EXPECT_FALSE(cells.empty()) << "a swipe of the answer moved nothing";
        for (const Cell c : cells) painted.insert(board.PlateIndex(c));
        // Guards back(), which is undefined on an empty vector; the failed expectation above
        // doesn't leave the loop.
        if (!cells.empty()) at = cells.back();
    }
    return static_cast<int>(painted.size());
}

TEST(BulldozerRulesTest, TheSolverFindsTheFewestSwipesOrProvesThereAreNone)
{
    // The snake's rock in the centre leaves a ring of eight plates. Right, up and left from (0, 3)
    // paint seven, and the fourth swipe, down, paints (0, 4). In the pocket, rocks at (1, 3), (1,
    // 4) and (2, 5) shut off (2, 3) and (2, 4).
    const struct {
        const char* name;
        const char* level;
        bool solvable;
        std::size_t swipes;
    } cases[] = {
        {"only the start is free", R"({"setX": 2, "setY": 1, "setZ": 2, "arrToolData": [{"id": 1, "x": 0, "y": 1},
            {"id": 2, "x": 1, "y": 1}]})", true, 0},
        {"one row", R"({"setX": 4, "setY": 1, "setZ": 4, "arrToolData": [{"id": 1, "x": 0, "y": 1}]})", true, 1},
        {"a snake", R"({"setX": 3, "setY": 3, "setZ": 3, "arrToolData": [{"id": 1, "x": 0, "y": 3},
            {"id": 2, "x": 1, "y": 4}]})", true, 4},
        {"a pocket no slide can reach", R"({"setX": 3, "setY": 3, "setZ": 3, "arrToolData": [{"id": 1, "x": 0, "y": 3},
            {"id": 2, "x": 1, "y": 4}, {"id": 2, "x": 2, "y": 5}, {"id": 2, "x": 1, "y": 3}]})", false, 0},
    };
    for (const auto& c : cases) {
        const BoardModel board(Level(c.level));
        const TuiTu::LevelSolver::Result result = TuiTu::LevelSolver::Solve(board);
        EXPECT_EQ(result.solved, c.solvable) << c.name;
        // Tells proof from surrender: an unsolvable board must be reported because the search was
        // exhausted, not because it stopped early.
        EXPECT_FALSE(result.gaveUp) << c.name;
        if (!c.solvable) continue;
        // The length shows the answer is the shortest, the replay below that it works. The replay
        // asks for at least the needed count, since overlapping or off-board footprints can lower
        // that count below the number of plates that can be painted.
        EXPECT_EQ(result.swipes.size(), c.swipes) << c.name;
        EXPECT_GE(PaintedBy(board, result.swipes), board.NeedPaintCount()) << c.name;
    }
    // No start, no answer.
    EXPECT_FALSE(TuiTu::LevelSolver::Solve(BoardModel(Level(R"({"setX": 2, "setY": 2, "setZ": 2})"))).solved);
}

}  // namespace
