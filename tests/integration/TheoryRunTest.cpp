// The test halls and the theory classroom on the real content: each map with every facility at
// its top level and every post staffed, as a player's finished school has it, played at double
// speed. Each session runs in a child process, so every start is a fresh one.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/LogCapture.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/GameManager.h"
#include "simulation/controllers/Lilun.h"
#include "simulation/controllers/SubjectFour.h"
#include "simulation/controllers/SubjectOne.h"
#include "simulation/staff/PacingCoach.h"
#include "simulation/staff/Receptionist.h"
#include "simulation/student/Student.h"
#include "stations/theory/Lilun_Platform.h"
#include "stations/theory/SubjectFour_Platform.h"
#include "stations/theory/SubjectOne_Platform.h"
#include "support/ChildProcess.h"
#include "support/ContentGaps.h"
#include "support/FullSchool.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float FrameStep = 1.f / 30.f;

// Hears the halls' reports and keeps who was taught.
class Reports : public GF::MVC::ComponentEx {
public:
    // The two names returned here are also the keys Play looks up in taught, so a report from
    // another hall needs an entry here and a line of its own in Play.
    std::vector<std::string> ListNotificationInterests() override
    {
        return {GF::MVC::MSG::SubjectOneComplete, GF::MVC::MSG::SubjectFourComplete};
    }
    void HandleNotification(GF::MVC::INotification& n) override
    {
        // A body that holds no student is dropped. The set is kept per notification name, so a
        // student reported twice by the same hall counts once, while one taught in both halls
        // counts in each.
        if (const Student* s = n.Body().asObject<Student>()) taught[n.Name()].insert(s);
    }
    // The pointers serve as identities and are not followed, so an entry may outlive its student.
    std::map<std::string, std::set<const Student*>> taught;
};

// Gives null when the map isn't in within the limit, and Play turns that into a report without
// results. The std::move is needed because a conditional expression isn't a plain return of a
// local, and a unique_ptr can't be copied out of it.
std::unique_ptr<GF::GameLauncher> Launch(const fs::path& dir, int seed)
{
    auto game = testsupport::LaunchGame(DS_CONTENT_DIR, dir, static_cast<std::uint64_t>(seed), FrameStep);
    return testsupport::RunUntilMapIn(*game, 60) ? std::move(game) : nullptr;
}

using testsupport::InChild;

// A save on map `sceneIndex` past the guide with every building and equipment at its top level
// and a hire on every post.
fs::path FinishedSchool(int sceneIndex)
{
    // The process id keeps test programs that run side by side out of each other's saves, and the
    // map index keeps the maps apart within one program.
    const fs::path dir = fs::temp_directory_path() / ("theory-" + std::to_string(::getpid())) / std::to_string(sceneIndex);
    fs::remove_all(dir);
    // The save is written in a child too, so building the school leaves no global state behind
    // here. An empty answer means success and other text becomes the failure message. It has to be
    // EXPECT, since ASSERT can't be used in a function that returns a value.
    EXPECT_EQ(InChild([&](int) { return testsupport::WriteFullSchool(DS_CONTENT_DIR, dir, sceneIndex, 60); }), "");
    return dir;
}

// Lines that match a known gap in the content are left out of the error count, so the tests can
// demand exactly zero errors.
bool ShippedWithout(const std::string& line) { return testsupport::IsContentGap(line); }

// Filled by Play from the child's text. The tests read counts with at(), which throws for a name
// the child didn't report, so a run that broke off can't pass as a zero.
struct Served {
    std::map<std::string, std::size_t> counts;
    std::size_t errors = 0;
    std::string firstError;
    std::string setUp;
    std::string text;  // the whole report, for a failure message
};

// Plays `seconds` of game time at double speed on the finished school of map `sceneIndex`;
// how many students each facility served, and the errors logged meanwhile.
Served Play(int sceneIndex, float seconds)
{
    const fs::path dir = FinishedSchool(sceneIndex);
    // Two children follow one another: FinishedSchool's writes the save, this one plays it.
    // Nothing but the returned string crosses back, so each result is a line whose first word
    // tells the parser below what it holds.
    const std::string text = InChild([&](int) {
        // Created before the launch, so errors logged while the game loads are counted as well.
        engine::LogCapture log;
        auto game = Launch(dir, 7);
        if (!game) return std::string("setup not-started");
        std::ostringstream out;
        // Every hall and the classroom is there, with its teacher, and the coaches pace.
        if (SubjectOne* hall = SubjectOne::Instance.get())
            out << "setup SubjectOne-teacher=" << (hall->_platform && hall->_platform->Teacher() ? "yes" : "no") << "\n";
        // A hall that isn't on the map writes no line at all, unlike one without a teacher, which
        // writes "no". The exact setUp strings in the tests therefore also pin down which halls a
        // map lacks.
        if (SubjectFour* hall = SubjectFour::Instance.get())
            out << "setup SubjectFour-teacher=" << (hall->_platform && hall->_platform->Teacher() ? "yes" : "no") << "\n";
        if (Lilun* room = Lilun::Instance.get())
            out << "setup Lilun-teacher=" << (room->m_Platform && room->m_Platform->Teacher() ? "yes" : "no") << "\n";
        engine::Engine& eng = game->Engine();
        out << "setup receptionists=" << eng.scene().findObjectsOfType<Receptionist>(false).size() << "\n";
        auto& reports = eng.scene().createObject("Reports").addComponent<Reports>();
        // Gathered during play and not at the end, because a student who has left the manager's
        // list by then would be missed.
        std::set<const Student*> taughtInClass;
        bool paced = false;
        // Kept as Refs and resolved again at each look, so a coach destroyed during the run is
        // skipped instead of leaving a dangling pointer.
        std::vector<engine::Ref<PacingCoach>> coaches;
        for (PacingCoach* coach : eng.scene().findObjectsOfType<PacingCoach>(false)) coaches.emplace_back(coach);
        testsupport::PlayAtDoubleSpeed(*game, seconds, [&] {
            if (GameManager* manager = GameManager::Instance.get())
                for (const auto& ref : manager->Students)
                    if (const Student* s = ref.get(); s && s->data.hasLilun) taughtInClass.insert(s);
            // Latches: one working coach seen more than 2 units from bornPos is enough for the
            // whole run, even if every coach is back at its place when play ends.
            for (const auto& ref : coaches)
                if (const PacingCoach* coach = ref.get())
                    paced = paced || (coach->isWork && (coach->transform().position() - coach->bornPos).length() > 2.f);
        });
        // Indexing with [] makes an empty set for a name that was not heard, so the line is still
        // written with 0 and the test fails on the number, not on a missing key.
        out << "served MSG_SubjectOneComplete " << reports.taught[GF::MVC::MSG::SubjectOneComplete].size() << "\n";
        out << "served MSG_SubjectFourComplete " << reports.taught[GF::MVC::MSG::SubjectFourComplete].size() << "\n";
        out << "served Lilun " << taughtInClass.size() << "\n";
        out << "served paced " << (paced ? 1 : 0) << "\n";
        // The school and states lines are not parsed. They reach the reader through Served::text
        // when a check on the counts fails.
        if (GameManager* manager = GameManager::Instance.get())
        {
            out << "school " << manager->CurStudentCount() << "/" << manager->MaxStudentCount() << "\n";
            std::map<int, int> states;
            for (const auto& ref : manager->Students)
                if (const Student* s = ref.get()) ++states[StateToInt(s->curState)];
            out << "states";
            for (auto [st, n] : states) out << " " << st << ":" << n;
            out << "\n";
        }
        // The gap test stands before the increment, so a known gap neither counts nor becomes the
        // first error quoted.
        std::size_t errors = 0;
        std::string first;
        for (const auto& [level, line] : log.lines())
            if (level >= engine::LogLevel::Error && !ShippedWithout(line) && ++errors == 1) first = line;
        out << "errors " << errors << " " << first << "\n";
        return out.str();
    });
    Served served;
    served.text = text;
    testsupport::ForEachReportLine(text, [&](const std::string& kind, std::istringstream& words) {
        // The stream stands just after the first word: from "served Lilun 3" the kind is "served",
        // and name and n become "Lilun" and 3.
        if (kind == "served") {
            std::string name;
            std::size_t n = 0;
            words >> name >> n;
            served.counts[name] = n;
        } else if (kind == "errors") {
            words >> served.errors;
            // Takes the remainder of the line, as an error message holds spaces.
            std::getline(words, served.firstError);
        } else if (kind == "setup") {
            std::string rest;
            std::getline(words, rest);
            // The remainder keeps its leading space, so "setup receptionists=3" appends "
            // receptionists=3". That is why the expected strings start with a space and follow the
            // order in which the child writes.
            served.setUp += rest;
        }
    });
    // No served line means the child did not get through its run. Adding its text makes the setUp
    // comparison fail with the cause in the message.
    if (served.counts.empty()) served.setUp += " (no run: " + text + ")";
    return served;
}

TEST(TheoryRunTest, OnMapOneBothTestHallsTeachUnderPacingCoaches)
{
    // Map indices count from 0, so 0 is map one; the second argument is game time in seconds.
    const Served run = Play(0, 240.f);
    EXPECT_EQ(run.setUp, " SubjectOne-teacher=yes SubjectFour-teacher=yes receptionists=3");
    EXPECT_GE(run.counts.at("MSG_SubjectOneComplete"), 1u) << run.text;
    EXPECT_GE(run.counts.at("MSG_SubjectFourComplete"), 1u) << run.text;
    EXPECT_EQ(run.counts.at("paced"), 1u);
    EXPECT_EQ(run.errors, 0u) << run.firstError;
}

TEST(TheoryRunTest, OnMapTwoTheTheoryHallTeaches)
{
    const Served run = Play(1, 240.f);
    // No SubjectFour entry is expected: that hall has no instance on this map.
    EXPECT_EQ(run.setUp, " SubjectOne-teacher=yes receptionists=3");
    EXPECT_GE(run.counts.at("MSG_SubjectOneComplete"), 1u) << run.text;
    EXPECT_EQ(run.counts.at("paced"), 1u);
    EXPECT_EQ(run.errors, 0u) << run.firstError;
}

TEST(TheoryRunTest, OnMapThreeNewStudentsSitTheirLessonFirst)
{
    const Served run = Play(2, 240.f);
    EXPECT_EQ(run.setUp, " Lilun-teacher=yes receptionists=3");
    // Counts students seen with hasLilun set, as this room is not among the notifications Reports
    // listens to.
    EXPECT_GE(run.counts.at("Lilun"), 1u) << run.text;
    EXPECT_EQ(run.errors, 0u) << run.firstError;
}

}  // namespace
