// The real game on the real content: the launch chain as the executable runs it, map 1, a
// receptionist hired the way the hire panel does it. Each session runs in a child process, so
// every start is a fresh one (no static left over) and a session can be killed like a phone
// killing the app.
#include "data/JsonRecord.h"
#include "data/Serialization.h"
#include "engine/core/Engine.h"
#include "engine/platform/Prefs.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/GameManager.h"
#include "simulation/StateDigest.h"
#include "simulation/student/Student.h"
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/HirePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int ReceptionistRow = 7;  // the map 1 receptionist in the Staff table
constexpr float FrameStep = 1.f / 30.f;

fs::path FreshSave(const std::string& name)
{
    // Each save is a folder of its own under one folder per process; the digest test relies on
    // this to put its copies beside the original.
    const fs::path dir = fs::temp_directory_path() / ("enrolment-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Prefs::open(dir / "prefs.db")->setInt("GUIDE", 1);
    return dir;
}

// One run of the game on the save in `dir`, up to the main procedure with the map entered.
class Session {
public:
    // Launching happens in the initializer list and the wait for the map in the body, so a launch
    // that never reaches the map leaves `started` false for the caller to test.
    Session(const fs::path& dir, int seed)
        : m_game(testsupport::LaunchGame(DS_CONTENT_DIR, dir, static_cast<std::uint64_t>(seed), FrameStep))
    {
        started = testsupport::RunUntilMapIn(*m_game, 60);
    }

    GameManager& Manager() { return *GameManager::Instance.get(); }

    bool HireReceptionist() { return testsupport::HireReceptionist(ReceptionistRow); }

    void PlayGameSeconds(float seconds, const std::function<void()>& eachFrame = {})
    {
        testsupport::PlayAtDoubleSpeed(*m_game, seconds, eachFrame);
    }

    bool started = false;

private:
    // Owned here, so the game is torn down when the child's lambda returns; a killed child never
    // gets that far, and only what was already written survives.
    std::unique_ptr<GF::GameLauncher> m_game;
};

using testsupport::InChild;

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Every enrolled student as "Id/Name", sorted.
std::vector<std::string> Enrolled(const std::vector<StudentData>& records)
{
    std::vector<std::string> keys;
    for (const StudentData& r : records) keys.push_back(r.Id + "/" + r.Name);
    // std::includes in the kill test needs both of its ranges sorted.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Reads the save straight from disk, so it is called once the child using that save has ended. An
// empty text means no students; a text that doesn't parse records a test failure and also gives an
// empty list.
std::vector<StudentData> StoredStudents(const fs::path& dir)
{
    const std::string text = engine::Prefs::open(dir / "prefs.db")->getString("Map1StudentData");
    if (text.empty()) return {};
    std::string error;
    auto list = GF::JsonRecord::Parse<GF::Serialization<StudentData>>(text, &error);
    EXPECT_TRUE(list) << error;
    return list ? list->Data : std::vector<StudentData>{};
}

TEST(EnrolmentRunTest, TenMinutesAtDoubleSpeedFillTheSchool)
{
    const fs::path dir = FreshSave("fill");
    const std::vector<std::string> out = Words(InChild([&](int) {
        Session game(dir, 3);
        if (!game.started) return std::string("not started");
        if (!game.HireReceptionist()) return std::string("no hire");
        game.PlayGameSeconds(600.f);
        GameManager& m = game.Manager();
        return std::to_string(m.CurStudentCount()) + " " + std::to_string(m.MaxStudentCount()) + " " +
               std::to_string(m.Students.size());
    }));
    // A good run sends three numbers; "not started" and "no hire" split into two words and stop
    // the test here.
    ASSERT_EQ(out.size(), 3u) << (out.empty() ? "" : out.front());
    EXPECT_EQ(out[0], out[1]) << "enrolled of the capacity";
    EXPECT_EQ(out[2], out[0]) << "the list holds every enrolled student";
    // The child never calls SaveData itself, so this compares the head count with what the game
    // stored on its own.
    EXPECT_EQ(static_cast<int>(StoredStudents(dir).size()), std::stoi(out[0]));
}

TEST(EnrolmentRunTest, AKillAtAnyMomentLosesNoEnrolledStudent)
{
    std::random_device device;
    const unsigned seed = device();
    // Shows the seed with a failure, so that the same draws can be repeated; the exact instant of
    // the kill still depends on scheduling.
    SCOPED_TRACE("kill seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int round = 0; round < 3; ++round) {
        const fs::path dir = FreshSave("kill" + std::to_string(round));
        // The kill comes after 1 to 6 reported enrolments plus 0 to 40 ms, so that it can land at
        // different points of the child's work.
        const int enrolments = std::uniform_int_distribution<int>(1, 6)(random);
        const int extraMicros = std::uniform_int_distribution<int>(0, 40000)(random);
        // The child reports every enrolment with a byte; after a few of them it is killed.
        InChild([&](int out) {
            Session game(dir, 11 + round);
            if (!game.started || !game.HireReceptionist()) return std::string();
            int reported = game.Manager().CurStudentCount();
            game.PlayGameSeconds(600.f, [&] {
                // Writes one byte for each new student, so two enrolled between calls give two
                // bytes. If the pipe fails, _exit leaves at once without running destructors or
                // the exit handlers inherited from the test process.
                for (; reported < game.Manager().CurStudentCount(); ++reported)
                    if (::write(out, "+", 1) != 1) ::_exit(1);
            });
            return std::string();
        }, [&](int in, pid_t child) {
            char c;
            // Each read blocks until the child reports; a closed pipe makes read return 0 and ends
            // the wait early instead of hanging.
            for (int i = 0; i < enrolments && ::read(in, &c, 1) == 1; ++i) {
            }
            ::usleep(static_cast<useconds_t>(extraMicros));
            ::kill(child, SIGKILL);
        });
        const std::vector<StudentData> saved = StoredStudents(dir);
        // At least one enrolment was reported before the kill, so an enrolment must already be on
        // disk by the time the counter shows it.
        EXPECT_GE(saved.size(), 1u) << "round " << round;
        const std::vector<std::string> before = Enrolled(saved);

        // The second session neither hires nor plays on, so it shows what loading brings back. It
        // sends the counter and then one key per student, split on whitespace, which means an Id
        // or Name must not contain any.
        const std::vector<std::string> after = Words(InChild([&](int) {
            Session game(dir, 11 + round);
            if (!game.started) return std::string("not started");
            std::vector<StudentData> back;
            for (const auto& ref : game.Manager().Students)
                if (const Student* s = ref.get()) back.push_back(s->data);
            std::string text = std::to_string(game.Manager().CurStudentCount());
            for (const std::string& key : Enrolled(back)) text += " " + key;
            return text;
        }));
        // The line that builds `back` skips the first word, which needs at least one word to be
        // there.
        ASSERT_FALSE(after.empty()) << "round " << round;
        // Every student saved before the kill is back, and the counter is the head count.
        const std::vector<std::string> back(after.begin() + 1, after.end());
        // A subset is enough, because the new session may enrol someone while it enters the map.
        EXPECT_TRUE(std::includes(back.begin(), back.end(), before.begin(), before.end())) << "round " << round;
        EXPECT_EQ(after[0], std::to_string(back.size())) << "round " << round;
    }
}

TEST(EnrolmentRunTest, TheSameSeedAndSaveGiveTheSameDigest)
{
    const fs::path dir = FreshSave("digest");
    InChild([&](int) {
        Session game(dir, 5);
        if (game.started && game.HireReceptionist()) game.PlayGameSeconds(120.f);
        game.Manager().SaveData();
        return std::string();
    });
    ASSERT_GE(StoredStudents(dir).size(), 1u);
    std::vector<std::string> digests;
    for (const char* copy : {"digest-a", "digest-b"}) {
        const fs::path to = dir.parent_path() / copy;
        // fs::copy reports an error for a file that already exists, so an old copy has to go
        // first. Each run gets its own copy because playing changes the save, and a second run on
        // the same folder would start from another state.
        fs::remove_all(to);
        fs::copy(dir, to, fs::copy_options::recursive);
        digests.push_back(InChild([&](int) {
            Session game(to, 9);
            if (!game.started) return std::string("not started");
            game.PlayGameSeconds(60.f);
            return StateDigest::Text(StateDigest::Compute());
        }));
    }
    // Two runs that both failed would return the same "not started" and compare equal; its 11
    // characters fail this length check.
    EXPECT_EQ(digests[0].size(), 16u) << digests[0];
    EXPECT_EQ(digests[0], digests[1]);
}

}  // namespace
