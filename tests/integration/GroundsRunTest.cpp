// Map 3 on the real content with its machine grounds and practical ground built to the top and
// staffed: ten game minutes at double speed, in which the school fills up. Every ground serves,
// the coaches patrol, and nothing logs an error. Each run is a child process (a fresh start).
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/LogCapture.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/GameManager.h"
#include "simulation/staff/S3Staff.h"
#include "simulation/student/Student.h"
#include "support/ChildProcess.h"
#include "support/ContentGaps.h"
#include "support/FullSchool.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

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

using testsupport::InChild;

TEST(GroundsRunTest, EveryGroundOfMap3ServesWithItsCoachesAndNoError)
{
    const fs::path dir = fs::temp_directory_path() / ("grounds-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Every building and equipment of the map at its top level and every post staffed.
    ASSERT_EQ(InChild([&](int) { return testsupport::WriteFullSchool(DS_CONTENT_DIR, dir, Map3); }), "");

    const std::string out = InChild([&](int) {
        auto game = testsupport::LaunchGame(DS_CONTENT_DIR, dir, 7);
        if (!testsupport::RunUntilMapIn(*game)) return std::string("map 3 did not come in");
        engine::LogCapture log;
        engine::Scene& scene = game->Engine().scene();
        Served& served = scene.createObject("Served").addComponent<Served>();
        int patrolling = 0;
        testsupport::PlayAtDoubleSpeed(*game, 600.f, [&] {
            // The theory lesson every map-3 student takes first is another facility's: here
            // each one has had it.
            if (GameManager* m = GameManager::Instance.get())
                for (const auto& ref : m->Students)
                    if (Student* s = ref.get()) s->data.hasLilun = true;
            for (S3Staff* coach : scene.findObjectsOfType<S3Staff>())
                patrolling = std::max(patrolling, coach->_isWork ? 1 : 0);
        });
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
