// The game runner driven by a script of player actions, as a person or a test drives it.
#include "data/JsonRecord.h"
#include "engine/platform/Prefs.h"
#include "simulation/facility/StaffData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A school past its tutorial with a receptionist at the first desk, as the hire panel stores one
// (none when `hired` is false: nobody enrols and only the running income moves the money).
fs::path SchoolSave(const std::string& name, bool hired = true)
{
    const fs::path dir = fs::path(DS_BINARY_DIR) / "script_run_test" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto prefs = engine::Prefs::open(dir / "prefs.db");
    prefs->setInt("GUIDE", 1);
    // Past its sign-in week: no start popup covers the main screen.
    prefs->setInt("DailyOver", 1);
    if (!hired) return dir;
    GF::StaffData hire;
    hire.Star = 1;
    hire.Sex = 2;
    hire.ObjName = "qiantai1_2";
    hire.Name = "Lin";
    hire.Type = "M1qiantai";
    hire.BID = "M1baomingchu";
    hire.EID = "M1baomingtai0";
    prefs->setString(hire.EID + "CurStaff", GF::JsonRecord::Write(hire));
    return dir;
}

struct ScriptRun {
    int exitCode = -1;
    std::vector<nlohmann::json> answers;  // the JSON lines, in order
    std::string output;
    std::string errors;  // what the game logged
};

ScriptRun RunScript(const fs::path& save, const std::vector<std::string>& lines, const std::string& extra = "")
{
    {
        std::ofstream script(save / "script.jsonl");
        for (const std::string& line : lines) script << line << "\n";
    }
    const fs::path exe = fs::path(DS_BINARY_DIR) / "drivingschool";
    const std::string cmd = Quoted(exe) + " --content " + Quoted(DS_CONTENT_DIR) + " --save " + Quoted(save) +
                            " --seed 3 --script " + Quoted(save / "script.jsonl") + " " + extra + " >" +
                            Quoted(save / "out.txt") + " 2>" + Quoted(save / "err.txt");
    ScriptRun run;
    run.exitCode = WEXITSTATUS(std::system(cmd.c_str()));
    std::ifstream in(save / "out.txt");
    std::stringstream all;
    all << in.rdbuf();
    run.output = all.str();
    std::ifstream err(save / "err.txt");
    std::stringstream errors;
    errors << err.rdbuf();
    run.errors = errors.str();
    std::istringstream text(run.output);
    for (std::string line; std::getline(text, line);)
        if (!line.empty() && line.front() == '{') run.answers.push_back(nlohmann::json::parse(line));
    return run;
}

TEST(ScriptRunTest, EveryLineIsAnsweredAndFaultyLinesGetErrors)
{
    const std::vector<std::string> lines = {
        R"({"do":"saved","key":"GUIDE"})",
        R"(not json at all)",
        R"([1, 2])",
        R"({"do":"fly"})",
        R"({"do":"click","path":"No/Such/Widget"})",
        R"({"do":"object","path":"Nothing/Here"})",
        R"({"do":"advance","seconds":-1})",
        R"({"do":"advance","seconds":"ten"})",
        R"({"do":"timescale","value":0})",
        R"({"do":"advance","seconds":5})",
        R"({"do":"advance","real":1})",
        R"({"do":"saved","key":"NoSuchKey"})",
        R"({"do":"tapguide","within":1})",
        R"({"do":"timescale","value":1})",
        R"({"do":"tapguide","within":1})",
    };
    const ScriptRun run = RunScript(SchoolSave("errors"), lines);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.answers.size(), lines.size()) << run.output;
    const std::vector<bool> ok = {true, false, false, false, false, false, false, false, true, false, true, true,
                                  false, true, false};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(run.answers[i]["ok"].get<bool>(), ok[i]) << lines[i] << " -> " << run.answers[i].dump();
        if (!ok[i]) {
            EXPECT_FALSE(run.answers[i]["error"].get<std::string>().empty()) << lines[i];
        }
    }
    EXPECT_EQ(run.answers[0]["value"], 1);
    EXPECT_TRUE(run.answers[11]["value"].is_null());
    // Game time stands still at time scale 0, real time does not.
    EXPECT_NE(run.answers[9]["error"].get<std::string>().find("time scale is 0"), std::string::npos);
    EXPECT_NE(run.answers[12]["error"].get<std::string>().find("time scale is 0"), std::string::npos);
    // Past its tutorial the school has no tutorial to tap.
    EXPECT_NE(run.answers[14]["error"].get<std::string>().find("no tutorial panel is open"), std::string::npos);
}

TEST(ScriptRunTest, FiveGameMinutesEnrolStudentsAndStatusLinesFollowTheMinutes)
{
    const ScriptRun run = RunScript(SchoolSave("school"),
                              {R"({"do":"status"})", R"({"do":"advance","seconds":300})", R"({"do":"status"})",
                               R"({"do":"digest"})", R"({"do":"object","path":"Map1(Clone)/Buildings/M1baomingchu"})"},
                              "--status");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.answers.size(), 5u) << run.output;
    const nlohmann::json& before = run.answers[0];
    const nlohmann::json& after = run.answers[2];
    EXPECT_EQ(before["students"], 0);
    EXPECT_GT(after["students"].get<int>(), 0) << after.dump();
    EXPECT_GE(after["time"].get<double>(), before["time"].get<double>() + 300.0);
    EXPECT_EQ(run.answers[3]["digest"].get<std::string>().size(), 16u);
    EXPECT_TRUE(run.answers[4]["ok"].get<bool>()) << run.answers[4].dump();
    for (const char* minute : {"[00:01]", "[00:02]", "[00:03]", "[00:04]", "[00:05]"})
        EXPECT_NE(run.output.find(minute), std::string::npos) << minute << "\n" << run.output;
}

// The main screen's income label shows the school's income per 30 s; the running income pays a
// third of it every 10 game seconds, so five minutes pay thirty times that.
TEST(ScriptRunTest, FiveMinutesOfRunningIncomeAndAClickOnTheMainScreen)
{
    const std::string main = "UIRoot/MainRoot/UIMain";
    const ScriptRun run = RunScript(SchoolSave("income", false),
                                    {R"({"do":"advance","seconds":5})", R"({"do":"status"})",
                                     R"({"do":"text","path":")" + main + R"(/transUITop/GainFrame/txtGain"})",
                                     R"({"do":"advance","seconds":300})", R"({"do":"status"})",
                                     R"({"do":"click","path":")" + main + R"(/btnSetting"})", R"({"do":"panels"})"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.answers.size(), 7u) << run.output;
    for (const nlohmann::json& answer : run.answers) EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    const std::string label = run.answers[2]["text"].get<std::string>();  // "168<size=15>/30s</size>"
    const int per30 = std::stoi(label);
    ASSERT_GT(per30, 0) << label;
    const float earned = run.answers[4]["money"].get<float>() - run.answers[1]["money"].get<float>();
    EXPECT_FLOAT_EQ(earned, 30.f * static_cast<float>(per30 / 3)) << label;
    EXPECT_EQ(run.answers[4]["students"], 0);
    // The settings button opens its panel over the main screen.
    EXPECT_EQ(run.answers[6]["panels"].front()["type"], "UISetting") << run.answers[6].dump();
}

}  // namespace
