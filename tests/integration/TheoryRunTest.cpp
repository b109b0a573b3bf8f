// The test halls and the theory classroom on the real content: each map with every facility at
// its top level and every post staffed, as a player's finished school has it, played at double
// speed. Each session runs in a child process, so every start is a fresh one.
#include "app/GameTypes.h"
#include "data/DREquipment.h"
#include "data/DRStaff.h"
#include "data/JsonRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/GameManager.h"
#include "simulation/controllers/Lilun.h"
#include "simulation/controllers/SubjectFour.h"
#include "simulation/controllers/SubjectOne.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/SchoolTables.h"
#include "simulation/facility/StaffData.h"
#include "simulation/staff/PacingCoach.h"
#include "simulation/staff/Receptionist.h"
#include "simulation/student/Student.h"
#include "stations/theory/Lilun_Platform.h"
#include "stations/theory/SubjectFour_Platform.h"
#include "stations/theory/SubjectOne_Platform.h"
#include "support/ContentGaps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float FrameStep = 1.f / 30.f;

// Hears the halls' reports and keeps who was taught.
class Reports : public GF::MVC::ComponentEx {
public:
    std::vector<std::string> ListNotificationInterests() override
    {
        return {GF::MVC::MSG::SubjectOneComplete, GF::MVC::MSG::SubjectFourComplete};
    }
    void HandleNotification(GF::MVC::INotification& n) override
    {
        if (const Student* s = n.Body().asObject<Student>()) taught[n.Name()].insert(s);
    }
    std::map<std::string, std::set<const Student*>> taught;
};

std::unique_ptr<GF::GameLauncher> Launch(const fs::path& dir, int seed)
{
    engine::EngineSettings settings;
    settings.frameStep = FrameStep;
    settings.platform.contentRoot = DS_CONTENT_DIR;
    settings.platform.dataFolder = dir;
    settings.platform.prefsFile = "prefs.db";
    settings.platform.seed = static_cast<std::uint64_t>(seed);
    app::RegisterGameTypes();
    auto game = std::make_unique<GF::GameLauncher>(settings);
    if (!game->RunUntilGameMain(30.f)) return nullptr;
    for (int i = 0; i < 60; ++i) game->Tick();
    return game;
}

// Runs `body` in a child and returns what it wrote.
std::string InChild(const std::function<std::string()>& body)
{
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const std::string text = body();
        std::size_t at = 0;
        while (at < text.size()) {
            const ssize_t n = ::write(fds[1], text.data() + at, text.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return text;
}

// A save on map `sceneIndex` past the guide with every building and equipment at its top level
// and a hire on every post: the keys come from the map itself, read on a first run.
fs::path FinishedSchool(int sceneIndex)
{
    const fs::path dir = fs::temp_directory_path() / ("theory-" + std::to_string(::getpid())) / std::to_string(sceneIndex);
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        auto prefs = engine::Prefs::open(dir / "prefs.db");
        prefs->setInt("GUIDE", 1);
        prefs->setInt("SceneId", sceneIndex);
    }
    const std::string done = InChild([&] {
        auto game = Launch(dir, 1);
        if (!game || !GF::Map::Instance.get()) return std::string("map not entered");
        engine::Prefs& prefs = engine::Platform::current().prefs();
        engine::Scene& scene = game->Engine().scene();
        for (GF::Building* b : scene.findObjectsOfType<GF::Building>(true))
            if (b->Data) prefs.setInt(b->GUID, 1);
        const auto* staffRows = GF::SchoolTables::Table<GF::DRStaff>();
        for (GF::Equipment* e : scene.findObjectsOfType<GF::Equipment>(true)) {
            if (!e->Data) continue;
            prefs.setInt(e->GUID, e->LevelCount());
            if (!e->NeedsStaff() || !e->m_Building || !staffRows) continue;
            for (const GF::DRStaff* row : staffRows->GetAllDataRows()) {
                if (row->Type() != e->Data->StaffId()) continue;
                prefs.setString(e->GUID + "CurStaff", GF::JsonRecord::Write(GF::StaffData(e->m_Building->GUID, e->GUID, row->Id())));
                break;
            }
        }
        return std::string("ok");
    });
    EXPECT_EQ(done, "ok");
    return dir;
}

bool ShippedWithout(const std::string& line) { return testsupport::IsContentGap(line); }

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
    const std::string text = InChild([&] {
        engine::LogCapture log;
        auto game = Launch(dir, 7);
        if (!game) return std::string("setup not-started");
        std::ostringstream out;
        // Every hall and the classroom is there, with its teacher, and the coaches pace.
        if (SubjectOne* hall = SubjectOne::Instance.get())
            out << "setup SubjectOne-teacher=" << (hall->_platform && hall->_platform->Teacher() ? "yes" : "no") << "\n";
        if (SubjectFour* hall = SubjectFour::Instance.get())
            out << "setup SubjectFour-teacher=" << (hall->_platform && hall->_platform->Teacher() ? "yes" : "no") << "\n";
        if (Lilun* room = Lilun::Instance.get())
            out << "setup Lilun-teacher=" << (room->m_Platform && room->m_Platform->Teacher() ? "yes" : "no") << "\n";
        engine::Engine& eng = game->Engine();
        out << "setup receptionists=" << eng.scene().findObjectsOfType<Receptionist>(false).size() << "\n";
        auto& reports = eng.scene().createObject("Reports").addComponent<Reports>();
        std::set<const Student*> taughtInClass;
        bool paced = false;
        std::vector<engine::Ref<PacingCoach>> coaches;
        for (PacingCoach* coach : eng.scene().findObjectsOfType<PacingCoach>(false)) coaches.emplace_back(coach);
        eng.time().setTimeScale(2.f);
        const float end = eng.time().time() + seconds;
        while (eng.time().time() < end) {
            game->Tick();
            if (GameManager* manager = GameManager::Instance.get())
                for (const auto& ref : manager->Students)
                    if (const Student* s = ref.get(); s && s->data.hasLilun) taughtInClass.insert(s);
            for (const auto& ref : coaches)
                if (const PacingCoach* coach = ref.get())
                    paced = paced || (coach->isWork && (coach->transform().position() - coach->bornPos).length() > 2.f);
        }
        out << "served MSG_SubjectOneComplete " << reports.taught[GF::MVC::MSG::SubjectOneComplete].size() << "\n";
        out << "served MSG_SubjectFourComplete " << reports.taught[GF::MVC::MSG::SubjectFourComplete].size() << "\n";
        out << "served Lilun " << taughtInClass.size() << "\n";
        out << "served paced " << (paced ? 1 : 0) << "\n";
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
        std::size_t errors = 0;
        std::string first;
        for (const auto& [level, line] : log.lines())
            if (level >= engine::LogLevel::Error && !ShippedWithout(line) && ++errors == 1) first = line;
        out << "errors " << errors << " " << first << "\n";
        return out.str();
    });
    Served served;
    served.text = text;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "served") {
            std::string name;
            std::size_t n = 0;
            words >> name >> n;
            served.counts[name] = n;
        } else if (kind == "errors") {
            words >> served.errors;
            std::getline(words, served.firstError);
        } else if (kind == "setup") {
            std::string rest;
            std::getline(words, rest);
            served.setUp += rest;
        }
    }
    if (served.counts.empty()) served.setUp += " (no run: " + text + ")";
    return served;
}

TEST(TheoryRunTest, OnMapOneBothTestHallsTeachUnderPacingCoaches)
{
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
    EXPECT_EQ(run.setUp, " SubjectOne-teacher=yes receptionists=3");
    EXPECT_GE(run.counts.at("MSG_SubjectOneComplete"), 1u) << run.text;
    EXPECT_EQ(run.counts.at("paced"), 1u);
    EXPECT_EQ(run.errors, 0u) << run.firstError;
}

TEST(TheoryRunTest, OnMapThreeNewStudentsSitTheirLessonFirst)
{
    const Served run = Play(2, 240.f);
    EXPECT_EQ(run.setUp, " Lilun-teacher=yes receptionists=3");
    EXPECT_GE(run.counts.at("Lilun"), 1u) << run.text;
    EXPECT_EQ(run.errors, 0u) << run.firstError;
}

}  // namespace
