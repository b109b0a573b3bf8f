// The bulldozer puzzle's files: "catalogue\n<json>" for a tool catalogue, "level\n<json>" for a
// level file read against the shipped catalogue. Nothing throws; a level that reads builds a
// board whose counts hold, and the solver's answer (when it finds one) wins the board.
#include "FuzzInput.h"

#include "minigames/bulldozer/BoardModel.h"
#include "minigames/bulldozer/ConfigData.h"
#include "minigames/bulldozer/LevelSolver.h"
#include "minigames/bulldozer/MapData.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

using fuzz::FuzzInput;

const TuiTu::ConfigData& ShippedCatalogue()
{
    static const TuiTu::ConfigData catalogue = [] {
        std::ifstream in(std::string(DS_SOURCE_DIR) + "/content/myJson.json");
        std::stringstream text;
        text << in.rdbuf();
        return TuiTu::ConfigData::Parse(text.str()).value_or(TuiTu::ConfigData{});
    }();
    return catalogue;
}

void Level(const std::string& text)
{
    const std::optional<TuiTu::MapData> level = TuiTu::MapData::Parse(text, ShippedCatalogue());
    if (!level) return;
    // Boards a level file could never hold on a phone are not worth the search.
    if (level->setX > 16 || level->setY > 16) return;
    const TuiTu::BoardModel board(*level);
    FuzzInput::Expect(board.FreePlateCount() <= board.PlateCount(), "free plates within the board");
    const TuiTu::LevelSolver::Result result = TuiTu::LevelSolver::Solve(board, 20000);
    if (!result.solved) return;
    std::set<int> painted{board.PlateIndex(*board.Start())};
    TuiTu::BoardModel::Cell at = *board.Start();
    for (const auto& s : result.swipes) {
        for (const auto c : board.Slide(at, s.dx, s.dy)) {
            painted.insert(board.PlateIndex(c));
            at = c;
        }
    }
    FuzzInput::Expect(static_cast<int>(painted.size()) >= board.NeedPaintCount(), "the answer wins the board");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput::SilenceLog();
    const FuzzInput input(data, size);
    if (input.Header() == "catalogue")
        (void)TuiTu::ConfigData::Parse(input.Body());
    else if (input.Header() == "level")
        Level(input.Body());
    return 0;
}
