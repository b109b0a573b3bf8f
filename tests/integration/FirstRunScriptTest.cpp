// The README's demonstration: the game executable plays scripts/first_run.jsonl from an empty
// save (the loading screen, the whole first-run tutorial tapped where its hand points, then play
// to the first exam collected, each tutorial on the way tapped through), and a second start on
// the same save resumes without the tutorial.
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

using Json = nlohmann::json;

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

struct GameRun {
    int exitCode = -1;
    std::vector<Json> answers;
};

GameRun Play(const fs::path& save, const fs::path& script)
{
    const fs::path exe = fs::path(DS_BINARY_DIR) / "drivingschool";
    const fs::path out = save / "out.txt";
    const std::string cmd = Quoted(exe) + " --content " + Quoted(DS_CONTENT_DIR) + " --save " + Quoted(save) +
                            " --seed 1 --script " + Quoted(script) + " >" + Quoted(out) + " 2>" + Quoted(save / "err.txt");
    GameRun run;
    run.exitCode = WEXITSTATUS(std::system(cmd.c_str()));
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() == '{') run.answers.push_back(Json::parse(line));
    return run;
}

// The answers to lines of one kind ("do" value) in order, with the lines they answer.
std::vector<Json> AnswersTo(const GameRun& run, const std::vector<Json>& lines, const std::string& what)
{
    std::vector<Json> found;
    for (std::size_t i = 0; i < lines.size() && i < run.answers.size(); ++i)
        if (lines[i].value("do", "") == what) found.push_back(run.answers[i]);
    return found;
}

std::vector<Json> ScriptLines(const fs::path& script)
{
    std::vector<Json> lines;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(" \t\r") != std::string::npos && line.front() != '#') lines.push_back(Json::parse(line));
    return lines;
}

// The value each "saved" line read, in order, by key.
std::vector<Json> SavedValues(const GameRun& run, const std::vector<Json>& lines, const std::string& key)
{
    std::vector<Json> values;
    for (const Json& saved : AnswersTo(run, lines, "saved"))
        if (saved.at("key") == key) values.push_back(saved.at("value"));
    return values;
}

bool Shows(const Json& panels, const std::string& type)
{
    for (const Json& p : panels.at("panels"))
        if (p.at("type") == type) return true;
    return false;
}

}  // namespace

TEST(FirstRunScriptTest, TheFirstRunPlaysThroughTheTutorialAndASecondStartResumesWithoutIt)
{
    const fs::path save = fs::path(DS_BINARY_DIR) / "first_run_test";
    fs::remove_all(save);
    fs::create_directories(save);
    const fs::path script = fs::path(DS_SOURCE_DIR) / "scripts" / "first_run.jsonl";
    const std::vector<Json> lines = ScriptLines(script);
    const GameRun first = Play(save, script);
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(first.answers.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(first.answers[i].at("ok").get<bool>()) << lines[i].dump() << " -> " << first.answers[i].dump();

    // The taps went to the tutorials in the order the game asks for them: the first run, the
    // first star (and its market's follow-up), the closed course, the exam and the rank.
    const std::vector<Json> taps = AnswersTo(first, lines, "tapguide");
    ASSERT_FALSE(taps.empty());
    std::vector<int> guides;
    std::vector<Json> firstRun;
    for (const Json& tap : taps) {
        const int type = tap.at("type").get<int>();
        if (guides.empty() || guides.back() != type) guides.push_back(type);
        if (type == 1) firstRun.push_back(tap);
        // Every hand of every guide within the player's reach (the star guide's staff row and
        // the exam button once lay off the screen).
        EXPECT_TRUE(tap.at("onScreen").get<bool>()) << tap.dump();
    }
    EXPECT_EQ(guides, (std::vector<int>{1, 6, 7, 2, 10, 101}));
    // The first run: fourteen steps.
    ASSERT_FALSE(firstRun.empty());
    int hands = 0;
    for (const Json& tap : firstRun) {
        hands += tap.at("tapped") == "hand" ? 1 : 0;
    }
    EXPECT_EQ(firstRun.front().at("step"), 1);
    EXPECT_EQ(firstRun.back().at("step"), 14);
    EXPECT_EQ(firstRun.back().at("tapped"), "hand");
    // Three for the receptionist, two to the coach's market, the refresh, the coach, the task button.
    EXPECT_EQ(hands, 8);

    // The tutorial's mark and its two hires, a level-up paid, the course built.
    const auto last = [&](const std::string& key) {
        const std::vector<Json> values = SavedValues(first, lines, key);
        return values.empty() ? Json() : values.back();
    };
    EXPECT_EQ(last("GUIDE"), 1);
    for (const char* post : {"M1baomingtai0CurStaff", "M1kemu1jiangtai0CurStaff"})
        EXPECT_TRUE(last(post).is_string()) << post << " has nobody";
    const std::vector<Json> simulator = SavedValues(first, lines, "M1kemu1diannao4");
    ASSERT_EQ(simulator.size(), 2u);
    EXPECT_TRUE(simulator[0].is_null()) << simulator[0].dump();
    EXPECT_EQ(simulator[1], 1);
    EXPECT_EQ(last("M1kemu2"), 1);
    // The exam: scored, and the next countdown set at five minutes when the results open; the
    // rank tutorial, the last exam guide, seen.
    ASSERT_TRUE(last("ExamScore0").is_number());
    EXPECT_GT(last("ExamScore0").get<int>(), 0);
    EXPECT_EQ(last("Map1ExamCD"), 300);
    EXPECT_EQ(last("ExamGuide"), 2);

    // Students enrolled, the first star, nothing left open but the main screen.
    const std::vector<Json> status = AnswersTo(first, lines, "status");
    ASSERT_GE(status.size(), 3u);
    EXPECT_GE(status.back().at("students").get<int>(), 1);
    EXPECT_GE(status.back().at("stars").get<int>(), 1);
    const std::vector<Json> panels = AnswersTo(first, lines, "panels");
    ASSERT_FALSE(panels.empty());
    EXPECT_TRUE(Shows(panels.back(), "UIMain"));
    EXPECT_FALSE(Shows(panels.back(), "UIGuide"));
    EXPECT_EQ(panels.back().at("panels").size(), 1u) << panels.back().dump();

    // A second start: no wipe, no tutorial, the school as it was left.
    const fs::path again = save / "again.jsonl";
    std::ofstream(again) << R"({"do":"advance","seconds":5})" "\n" R"({"do":"panels"})" "\n"
                         << R"({"do":"saved","key":"GUIDE"})" "\n" R"({"do":"status"})" "\n";
    const GameRun second = Play(save, again);
    ASSERT_EQ(second.exitCode, 0);
    ASSERT_EQ(second.answers.size(), 4u);
    EXPECT_TRUE(Shows(second.answers[1], "UIMain"));
    EXPECT_FALSE(Shows(second.answers[1], "UIGuide"));
    EXPECT_EQ(second.answers[2].at("value"), 1);
    EXPECT_GE(second.answers[3].at("students").get<int>(), 1);
}
