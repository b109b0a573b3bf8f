// Map 3 on the real content with its machine grounds and practical ground built to the top and
// staffed: ten game minutes at double speed, in which the school fills up. Every ground serves,
// the coaches patrol, and nothing logs an error. Each run is a child process (a fresh start).
#include "app/GameTypes.h"
#include "data/DREquipment.h"
#include "data/DRStaff.h"
#include "data/JsonRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/SchoolTables.h"
#include "simulation/facility/StaffData.h"
#include "simulation/staff/S3Staff.h"
#include "simulation/student/Student.h"
#include "support/ContentGaps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int Map3 = 2;
const char* const Completions[] = {GF::MVC::MSG::YLJComplete, GF::MVC::MSG::WJJComplete, GF::MVC::MSG::ZTCComplete,
                                   GF::MVC::MSG::ZZJComplete, GF::MVC::MSG::SCComplete};

// Counts the grounds' completion reports.
class Served : public GF::MVC::ComponentEx {
public:
    std::map<std::string, int> count;
    std::vector<std::string> ListNotificationInterests() override { return {std::begin(Completions), std::end(Completions)}; }
    void HandleNotification(GF::MVC::INotification& n) override { count[n.Name()] += 1; }
};

std::unique_ptr<GF::GameLauncher> Launch(const fs::path& dir, int seed)
{
    engine::EngineSettings settings;
    settings.frameStep = 1.f / 30.f;
    settings.platform.contentRoot = DS_CONTENT_DIR;
    settings.platform.dataFolder = dir;
    settings.platform.prefsFile = "prefs.db";
    settings.platform.seed = static_cast<std::uint64_t>(seed);
    app::RegisterGameTypes();
    auto game = std::make_unique<GF::GameLauncher>(settings);
    if (!game->RunUntilGameMain(30.f)) return nullptr;
    for (int frame = 0; frame < 300 && !GF::Map::Instance.get(); ++frame) game->Tick();
    return GF::Map::Instance.get() ? std::move(game) : nullptr;
}

// A save on map 3, past the guide, with every building and equipment of the map at its top
// level and every post staffed (a candidate of the post's row stored as the hire).
std::string TopLevelMap3(const fs::path& dir)
{
    auto game = Launch(dir, 1);
    if (!game) return "map 3 did not come in";
    engine::Prefs& prefs = engine::Platform::current().prefs();
    engine::Scene& scene = game->Engine().scene();
    for (GF::Building* b : scene.findObjectsOfType<GF::Building>(true))
        if (b->Data) prefs.setInt(b->GUID, 1);
    const auto* staffRows = GF::SchoolTables::Table<GF::DRStaff>();
    for (GF::Equipment* e : scene.findObjectsOfType<GF::Equipment>(true)) {
        if (!e->Data) continue;
        prefs.setInt(e->GUID, e->LevelCount());
        if (!e->NeedsStaff() || !e->m_Building || !staffRows) continue;
        for (const GF::DRStaff* row : staffRows->GetAllDataRows())
            if (row->Type() == e->Data->StaffId()) {
                prefs.setString(e->GUID + "CurStaff", GF::JsonRecord::Write(GF::StaffData(e->m_Building->GUID, e->GUID, row->Id())));
                break;
            }
    }
    return "ok";
}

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

TEST(GroundsRunTest, EveryGroundOfMap3ServesWithItsCoachesAndNoError)
{
    const fs::path dir = fs::temp_directory_path() / ("grounds-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        auto prefs = engine::Prefs::open(dir / "prefs.db");
        prefs->setInt("GUIDE", 1);
        prefs->setInt("SceneId", Map3);
    }
    ASSERT_EQ(InChild([&] { return TopLevelMap3(dir); }), "ok");

    const std::string out = InChild([&] {
        auto game = Launch(dir, 7);
        if (!game) return std::string("map 3 did not come in");
        engine::LogCapture log;
        engine::Scene& scene = game->Engine().scene();
        Served& served = scene.createObject("Served").addComponent<Served>();
        int patrolling = 0;
        game->Engine().time().setTimeScale(2.f);
        const float end = game->Engine().time().time() + 600.f;
        while (game->Engine().time().time() < end) {
            game->Tick();
            // The theory lesson every map-3 student takes first is another facility's: here
            // each one has had it.
            if (GameManager* m = GameManager::Instance.get())
                for (const auto& ref : m->Students)
                    if (Student* s = ref.get()) s->data.hasLilun = true;
            for (S3Staff* coach : scene.findObjectsOfType<S3Staff>())
                patrolling = std::max(patrolling, coach->_isWork ? 1 : 0);
        }
        std::ostringstream text;
        for (const char* name : Completions) text << name << "=" << served.count[name] << "\n";
        text << "patrolled=" << patrolling << "\n";
        if (GameManager* m = GameManager::Instance.get())
            text << "students=" << m->CurStudentCount() << "/" << m->MaxStudentCount() << "\n";
        for (const auto& [level, line] : log.lines())
            if (level >= engine::LogLevel::Error && !testsupport::IsContentGap(line))
                text << "error: " << line << "\n";
        return text.str();
    });
    SCOPED_TRACE(out);
    for (const char* name : Completions) {
        const std::string key = std::string(name) + "=";
        const std::size_t at = out.find(key);
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GE(std::stoi(out.substr(at + key.size())), 1) << name << " never served";
    }
    EXPECT_NE(out.find("patrolled=1"), std::string::npos);
    // The school fills up meanwhile.
    const std::size_t students = out.find("students=");
    ASSERT_NE(students, std::string::npos);
    const std::string count = out.substr(students + 9, out.find('\n', students) - students - 9);
    EXPECT_EQ(count.substr(0, count.find('/')), count.substr(count.find('/') + 1)) << "enrolled of the capacity";
    EXPECT_EQ(out.find("error: "), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
