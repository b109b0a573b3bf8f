// The road course of map 1 and the motorbike course of map 2 on the real content: every car
// and bike built and staffed through the saved records the game reads at map entry, the
// enrolment desk staffed, a few game minutes at double speed. Each session runs in a child.
#include "engine/core/Engine.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/GameManager.h"
#include "simulation/controllers/Moto.h"
#include "simulation/controllers/SubjectThree.h"
#include "simulation/staff/Cocah4Three.h"
#include "simulation/staff/Staff_Moto.h"
#include "simulation/student/Student.h"
#include "stations/cars/Moto_Moto.h"
#include "stations/cars/SubjectThree_Car.h"
#include "stations/cars/SubjectThree_Pole.h"
#include "support/ChildProcess.h"
#include "support/ContentGaps.h"
#include "support/GameRun.h"
#include "support/HirePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float FrameStep = 1.f / 30.f;

struct Facility {
    int sceneId;
    const char* building;
    std::vector<std::string> equipment;  // GUIDs of the staffed equipment
    std::vector<std::string> unstaffed;  // and of those that need nobody
    int staffRow;
    int receptionistRow;
};

// A save with the facility built, each piece at level 1.
fs::path SaveWith(const Facility& f, const std::string& name)
{
    const fs::path dir = fs::temp_directory_path() / ("roadcourse-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto prefs = engine::Prefs::open(dir / "prefs.db");
    prefs->setInt("GUIDE", 1);
    prefs->setInt("SceneId", f.sceneId);
    prefs->setInt(f.building, 1);
    for (const std::string& guid : f.equipment) prefs->setInt(guid, 1);
    for (const std::string& guid : f.unstaffed) prefs->setInt(guid, 1);
    return dir;
}

using testsupport::InChild;

// Plays the save for `seconds` of game time at double speed with the enrolment desk staffed;
// `served` counts a service each frame. Answers "served errors full", then the first error
// on a line of its own, or what went wrong.
std::string Play(const fs::path& dir, const Facility& f, float seconds, const std::function<int()>& served)
{
    engine::LogCapture log;
    auto game = testsupport::LaunchGame(DS_CONTENT_DIR, dir, 7, FrameStep);
    if (!testsupport::RunUntilMapIn(*game, 60)) return "not started";
    if (!testsupport::HireReceptionist(f.receptionistRow)) return "no receptionist";
    for (const std::string& guid : f.equipment) testsupport::Hire(f.building, guid, f.staffRow);
    int count = 0;
    testsupport::PlayAtDoubleSpeed(*game, seconds, [&] { count = std::max(count, served()); });
    int errors = 0;
    std::string first;
    const auto unshipped = [](const std::string& line) { return testsupport::IsContentGap(line); };
    for (const auto& [level, line] : log.lines())
        if (level >= engine::LogLevel::Error && !unshipped(line)) {
            if (errors++ == 0) first = line;
        }
    const GameManager* m = GameManager::Instance.get();
    const bool full = m && m->CurStudentCount() == m->MaxStudentCount();
    return std::to_string(count) + " " + std::to_string(errors) + (full ? " full" : " not-full") + "\n" + first;
}

// Checks a report of Play: someone served, the school full, and no error logged.
void ExpectServedAndFullWithoutError(const std::string& report, const char* nobodyServed)
{
    std::istringstream words(report);
    std::string counts, firstError;
    std::getline(words, counts);
    std::getline(words, firstError);
    std::vector<std::string> out;
    std::istringstream line(counts);
    for (std::string w; line >> w;) out.push_back(w);
    ASSERT_EQ(out.size(), 3u) << counts;
    EXPECT_EQ(out[2], "full") << "the school filled up meanwhile";
    EXPECT_GE(std::stoi(out[0]), 1) << nobodyServed;
    EXPECT_EQ(out[1], "0") << "errors logged, the first: " << firstError;
}

TEST(RoadCourseRunTest, EveryCarOfTheRoadCourseDrivesItsStudentsWithItsCoach)
{
    const Facility course{0, "M1kemu3", {"M1kemu3che0", "M1kemu3che1", "M1kemu3che2"}, {"M1kemu3lagan0"}, 3, 7};
    const fs::path dir = SaveWith(course, "road");
    const std::string report = InChild([&](int) {
        int completed = 0;
        bool counted = false;
        std::string setup;
        const std::string result = Play(dir, course, 600.f, [&] {
            SubjectThree* c = SubjectThree::Instance.get();
            if (!c) return 0;
            if (!counted) {
                counted = true;
                for (const auto& car : c->cars)
                    if (!car || !dynamic_cast<Cocah4Three*>(car->OwnStaff())) setup = "uncoached";
                const SubjectThree_Pole* gate = SubjectThree_Pole::Instance.get();
                if (c->cars.size() != 3 || !gate) setup = "incomplete";
                else if (!gate->objProgress || gate->In.size() != 1 || !gate->In[0] || gate->Out.size() != 1 || !gate->Out[0])
                    setup = "gate-without-parts";
            }
            // Students that have come back from a drive carry its skill.
            int drove = 0;
            if (GameManager* m = GameManager::Instance.get())
                for (const auto& ref : m->Students)
                    if (const Student* s = ref.get(); s && s->data.SubjectThreeSpeed > 0.f) ++drove;
            completed = std::max(completed, drove);
            return completed;
        });
        return setup.empty() ? result : setup;
    });
    ExpectServedAndFullWithoutError(report, "no student came back from a road drive");
}

TEST(RoadCourseRunTest, EveryBikeOfTheMotorbikeCourseTakesRidersWithItsInstructor)
{
    const Facility course{1, "M2kemu2", {"M2motuoche0", "M2motuoche1", "M2motuoche2", "M2motuoche3"}, {}, 10, 13};
    const fs::path dir = SaveWith(course, "moto");
    const std::string report = InChild([&](int) {
        std::string setup;
        const std::string result = Play(dir, course, 600.f, [&] {
            Moto* m = Moto::Instance.get();
            if (!m) return 0;
            if (m->moto.size() != 4) setup = "incomplete";
            for (const auto& bike : m->moto)
                if (!bike || !dynamic_cast<Staff_Moto*>(bike->OwnStaff())) setup = "uninstructed";
            int rode = 0;
            if (GameManager* g = GameManager::Instance.get())
                for (const auto& ref : g->Students)
                    if (const Student* s = ref.get(); s && (s->data.SubjectTwoSpeed > 0.f || s->isIll)) ++rode;
            return rode;
        });
        return setup.empty() ? result : setup;
    });
    ExpectServedAndFullWithoutError(report, "no student came back from a ride");
}

}  // namespace
