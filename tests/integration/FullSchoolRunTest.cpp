// Each map's finished school (every facility built at its top level, every post staffed)
// played for 30 game minutes at time scale 2 on the real content, each run in a child
// process: every facility serves students, nobody is stuck, nothing is logged as an error,
// and the same seed and save give the same state digest.
#include "engine/core/Engine.h"
#include "engine/platform/LogCapture.h"
#include "simulation/GameManager.h"
#include "simulation/StateDigest.h"
#include "simulation/controllers/FacilityController.h"
#include "simulation/student/Student.h"
#include "support/ChildProcess.h"
#include "support/FullSchool.h"
#include "support/ContentGaps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr float PlaySeconds = 30 * 60;
// A student in one state for longer than this is stuck (a queue in a full school included).
constexpr float StuckSeconds = 10 * 60;

fs::path SaveOf(int sceneId)
{
    const fs::path dir = fs::temp_directory_path() / ("full-school-" + std::to_string(::getpid())) /
                         ("map" + std::to_string(sceneId + 1));
    fs::remove_all(dir);
    return dir;
}

// One run as lines: "served <building> <count>", "stuck <seconds> <state>", "error <text>",
// "people <n>", "digest <hex>".
std::string PlayFullSchool(const fs::path& save)
{
    engine::LogCapture log;
    auto game = testsupport::LaunchGame(DS_CONTENT_DIR, save, 11);
    std::ostringstream out;
    if (!game->RunUntilGameMain(60.f)) return "error the game did not start\n";
    for (int frame = 0; frame < 300 && !GameManager::Instance.get(); ++frame) game->Tick();
    engine::Engine& eng = game->Engine();
    eng.time().setTimeScale(2.f);
    std::map<const Student*, std::pair<State, double>> since;
    float longest = 0.f;
    State longestState = State::Npc;
    const double end = eng.time().time() + PlaySeconds;
    while (eng.time().time() < end) {
        game->Tick();
        const double now = eng.time().time();
        GameManager* manager = GameManager::Instance.get();
        if (!manager) break;
        for (const engine::Ref<Student>& ref : manager->Students) {
            const Student* s = ref.get();
            if (!s) continue;
            auto [it, fresh] = since.try_emplace(s, s->curState, now);
            if (!fresh && it->second.first != s->curState) it->second = {s->curState, now};
            const float stay = static_cast<float>(now - it->second.second);
            if (stay > longest) {
                longest = stay;
                longestState = s->curState;
            }
        }
    }
    for (const FacilityController* c : eng.scene().findObjectsOfType<FacilityController>())
        out << "served " << c->gameObject().name() << " " << c->ServedCount() << "\n";
    out << "stuck " << longest << " " << static_cast<int>(longestState) << "\n";
    for (const auto& [level, line] : log.lines())
        if (level >= engine::LogLevel::Error && !testsupport::IsContentGap(line)) out << "error " << line << "\n";
    if (GameManager* manager = GameManager::Instance.get()) out << "people " << manager->Students.size() << "\n";
    out << "digest " << StateDigest::Text(StateDigest::Compute()) << "\n";
    return out.str();
}

class FullSchoolRunTest : public ::testing::TestWithParam<int> {};

TEST_P(FullSchoolRunTest, EveryFacilityServesNobodyIsStuckAndTheRunRepeats)
{
    const int sceneId = GetParam();
    const fs::path save = SaveOf(sceneId);
    const std::string written =
        testsupport::InChild([&](int) { return testsupport::WriteFullSchool(DS_CONTENT_DIR, save, sceneId); });
    ASSERT_EQ(written, "");
    // Two runs on copies of the same save.
    const fs::path again = save.string() + "-again";
    fs::remove_all(again);
    fs::copy(save, again, fs::copy_options::recursive);
    const std::string first = testsupport::InChild([&](int) { return PlayFullSchool(save); });
    const std::string second = testsupport::InChild([&](int) { return PlayFullSchool(again); });

    std::string digest;
    int facilities = 0;
    testsupport::ForEachReportLine(first, [&](const std::string& kind, std::istringstream& words) {
        if (kind == "served") {
            std::string name;
            int count = 0;
            words >> name >> count;
            ++facilities;
            EXPECT_GT(count, 0) << name << " served nobody on map " << sceneId + 1;
        } else if (kind == "stuck") {
            float seconds = 0.f;
            int state = 0;
            words >> seconds >> state;
            EXPECT_LT(seconds, StuckSeconds) << "a student stayed " << seconds << " s in state " << state;
        } else if (kind == "error") {
            std::string text;
            std::getline(words, text);
            ADD_FAILURE() << "map " << sceneId + 1 << " logged: " << text.substr(text.empty() ? 0 : 1);
        } else if (kind == "digest") {
            words >> digest;
        }
    });
    EXPECT_GT(facilities, 0) << first;
    EXPECT_FALSE(digest.empty()) << first;
    const std::size_t at = second.find("digest ");
    ASSERT_NE(at, std::string::npos) << second;
    EXPECT_EQ(second.substr(at + 7, 16), digest);
    fs::remove_all(save.parent_path());
}

INSTANTIATE_TEST_SUITE_P(Maps, FullSchoolRunTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& param) { return "Map" + std::to_string(param.param + 1); });

}  // namespace
