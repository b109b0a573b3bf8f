// The driver's exam cycle on map 1 (scripts/exam_cycle.jsonl): the countdown runs out, the exam
// button, go on the dispatch panel, the 90 s exam, the results, collect. Played on a school with
// its course built, a coach on every road and a receptionist, in a child process so the start is
// a fresh one.
#include "app/ScriptDriver.h"
#include "engine/platform/Prefs.h"
#include "simulation/controllers/SubjectTwo.h"
#include "stations/cars/SubjectTwo_Road.h"
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/HirePanel.h"
#include "ui/rank/RankingTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int ReceptionistRow = 7;
constexpr int RoadCoachRow = 2;

fs::path CycleSave()
{
    const fs::path dir = fs::temp_directory_path() / ("examcycle-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto prefs = engine::Prefs::open(dir / "prefs.db");
    for (const char* key : {"GUIDE", "DailyOver", "ExamGuide", "NewVersion", "StarGuide1"}) prefs->setInt(key, 1);
    // Starts the first countdown at 20 rather than the 300 the game sets after an exam, so the
    // script reaches the exam sooner.
    prefs->setInt("Map1ExamCD", 20);
    prefs->setInt("M1kemu2", 1);
    for (int i = 0; i < 4; ++i) prefs->setInt("M1kemu2che" + std::to_string(i), 1);
    for (const char* road : {"M1kemu2luduanA0", "M1kemu2luduanB0", "M1kemu2luduanC0"}) prefs->setInt(road, 1);
    return dir;
}

}  // namespace

TEST(ExamCycleRunTest, TheScriptRunsAFullExamAndTheNextCountdownIsFiveMinutes)
{
    const fs::path dir = CycleSave();
    // The report is made of lines that open with their kind: "answer" and the driver's JSON for
    // each script line, then one "class" line. An early stop sends an "error" line instead.
    const std::string report = testsupport::InChild([&](int) {
        auto game = testsupport::LaunchGame(DS_CONTENT_DIR, dir, 7);
        if (!testsupport::RunUntilMapIn(*game, 60)) return std::string("error not started\n");
        if (!testsupport::HireReceptionist(ReceptionistRow)) return std::string("error no receptionist\n");
        if (SubjectTwo* course = SubjectTwo::Instance.get())
            for (RoadType r : {RoadType::A, RoadType::B, RoadType::C})
                if (SubjectTwo_Road* road = course->Road(r); road && road->data.get())
                    testsupport::Hire("M1kemu2", road->data->GUID, RoadCoachRow);
        app::ScriptDriver driver(game->Engine(), [&] { game->Tick(); });
        std::ifstream script(std::string(DS_SOURCE_DIR) + "/scripts/exam_cycle.jsonl");
        if (!script) return std::string("error no script\n");
        std::string out;
        for (std::string line; std::getline(script, line);) {
            // The blank test comes first because front() must not be called on an empty string. A
            // comment counts only with its # in the first column.
            if (line.find_first_not_of(" \t\r") == std::string::npos || line.front() == '#') continue;
            // The report is read back line by line, so an answer has to stay on one line. Refused
            // commands are passed on too and judged by the parent.
            out += "answer " + driver.Answer(line) + "\n";
        }
        const engine::Prefs& prefs = game->Engine().platform().prefs();
        // Worked out in the child, where the game's content and prefs are loaded; a score that was
        // never saved counts as 0.
        out += "class " + std::to_string(RankingTable::FromContent().ClassOf(prefs.getInt("ExamScore0", 0))) + "\n";
        return out;
    });
    // From here on the checks use the report alone.
    fs::remove_all(dir);

    std::vector<nlohmann::json> answers;
    int expectedClass = -1;
    testsupport::ForEachReportLine(report, [&](const std::string& kind, std::istringstream& rest) {
        if (kind == "answer") {
            std::string json;
            // Takes the whole rest of the line, since the JSON may contain spaces.
            std::getline(rest, json);
            answers.push_back(nlohmann::json::parse(json));
        } else if (kind == "class") {
            rest >> expectedClass;
        } else {
            ADD_FAILURE() << kind << rest.str();
        }
    });
    ASSERT_FALSE(answers.empty()) << report;
    // Readings are grouped by key in script order, so index 0 is the first time the script read
    // that key. Asking for a key it never read creates an empty list, which the size checks catch.
    std::map<std::string, std::vector<nlohmann::json>> saved;
    std::vector<nlohmann::json> status;
    for (const nlohmann::json& a : answers) {
        EXPECT_TRUE(a.value("ok", false)) << a.dump();
        if (a.contains("key")) saved[a["key"].get<std::string>()].push_back(a["value"]);
        if (a.contains("money")) status.push_back(a);
    }
    // Read before the exam, as the results open, just before the collect and just after it.
    ASSERT_EQ(status.size(), 4u) << report;
    const auto& graduated = saved["Map1GraduateStudentCount"];
    ASSERT_EQ(graduated.size(), 2u);
    // A count that was not stored yet reads as null and is taken as 0.
    EXPECT_GT(graduated[1].get<int>(), graduated[0].is_null() ? 0 : graduated[0].get<int>()) << "students graduated";

    ASSERT_EQ(saved["ExamRewardPending0"].size(), 1u);
    const int gain = saved["ExamRewardPending0"][0].get<int>();
    EXPECT_GT(gain, 0);
    const float before = status[2]["money"].get<float>();
    const float after = status[3]["money"].get<float>();
    // The bounds leave room for other income between the two readings but not for a second
    // payment: with 1000 before and a gain of 500, anything from 1500 up to but not including 2000
    // passes.
    EXPECT_GE(after, before + static_cast<float>(gain)) << "the collect paid the exam's money";
    EXPECT_LT(after, before + 2.f * static_cast<float>(gain)) << "once";

    ASSERT_EQ(saved["ExamScore0"].size(), 1u);
    EXPECT_GT(saved["ExamScore0"][0].get<int>(), 0);
    ASSERT_EQ(saved["SchoolLevel0"].size(), 1u);
    const nlohmann::json& level = saved["SchoolLevel0"][0];
    // With no stored level the school is taken to be in class 6.
    EXPECT_EQ(level.is_null() ? 6 : level.get<int>(), expectedClass) << "the class the cumulative score earns";

    const auto& countdown = saved["Map1ExamCD"];
    ASSERT_EQ(countdown.size(), 2u);
    EXPECT_EQ(countdown[0], 300) << "the next exam 300 s after the results opened";
    // Expects about 12 to have been counted off between the two readings, so 286 to 290 passes.
    EXPECT_NEAR(countdown[1].get<int>(), 300 - 12, 2) << "and counting down in real time";
    for (const nlohmann::json& a : answers) {
        if (a.contains("panels")) {
            // Searches the dumped text of every panel listing in the run, so the script may list
            // panels only while the result is closed.
            EXPECT_EQ(a["panels"].dump().find("UIExamResult"), std::string::npos) << "the result closed with the collect";
        }
    }
}
