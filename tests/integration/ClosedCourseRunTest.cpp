// The closed course of map 1 on the real content: built with its four cars and three roads,
// a coach hired on every road and a receptionist at the office; the school fills and drives.
// Each session runs in a child process so that every start is a fresh one.
#include "engine/core/Engine.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/GameManager.h"
#include "simulation/controllers/SubjectTwo.h"
#include "simulation/facility/Equipment.h"
#include "simulation/staff/Cocah4Two.h"
#include "simulation/student/Student.h"
#include "stations/cars/SubjectTwo_Car.h"
#include "stations/cars/SubjectTwo_Road.h"
#include "support/ChildProcess.h"
#include "support/ContentGaps.h"
#include "support/GameRun.h"
#include "support/HirePanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int ReceptionistRow = 7;
constexpr int RoadCoachRow = 2;
constexpr float FrameStep = 1.f / 30.f;

// A save with the course built: the building, its four cars and three roads at level 1.
fs::path CourseSave()
{
    // The process id keeps test processes running side by side out of each other's save, and the
    // wipe clears what an earlier process with the same id left.
    const fs::path dir = fs::temp_directory_path() / ("closedcourse-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto prefs = engine::Prefs::open(dir / "prefs.db");
    prefs->setInt("GUIDE", 1);
    prefs->setInt("M1kemu2", 1);
    for (int i = 0; i < 4; ++i) prefs->setInt("M1kemu2che" + std::to_string(i), 1);
    for (const char* road : {"M1kemu2luduanA0", "M1kemu2luduanB0", "M1kemu2luduanC0"}) prefs->setInt(road, 1);
    return dir;
}

using testsupport::InChild;

TEST(ClosedCourseRunTest, TheFullSchoolDrivesEveryCarOverEveryRoadWithoutAnError)
{
    const fs::path dir = CourseSave();
    // The child can hand back only text, so it sends one line of fields, such as "123 4 3 9 0 -",
    // and the parent does the checking.
    std::istringstream out(InChild([&](int) {
        engine::LogCapture log;
        auto game = testsupport::LaunchGame(DS_CONTENT_DIR, dir, 7, FrameStep);
        if (!testsupport::RunUntilMapIn(*game, 60)) return std::string("not started");
        SubjectTwo* course = SubjectTwo::Instance.get();
        if (!course || course->cars.size() != 4) return std::string("no course");
        std::string coaches;
        for (RoadType r : {RoadType::A, RoadType::B, RoadType::C}) {
            SubjectTwo_Road* road = course->Road(r);
            if (road && road->data.get()) testsupport::Hire("M1kemu2", road->data->GUID, RoadCoachRow);
            const Cocah4Two* coach = road ? road->m_Cocah.get() : nullptr;
            // Adds no space, and "-" for a missing coach, so the three roads stay a single word:
            // indices 1, 2 and 3 give "123", and a road B without a coach gives "1-3".
            coaches += coach ? std::to_string(coach->roadIndex) : "-";
        }
        if (!testsupport::HireReceptionist(ReceptionistRow)) return std::string("no receptionist");
        // Drops what loading and hiring logged, so that the error count covers the drive alone.
        log.clear();

        std::set<const SubjectTwo_Car*> carsDriven;
        std::set<int> roadsDriven;
        testsupport::PlayAtDoubleSpeed(*game, 900.f, [&] {
            for (const auto& car : course->cars)
                if (car && car->curState != CarState::Parking) {
                    carsDriven.insert(car.get());
                    // States 1 to 4 give road 0, 5 to 8 road 1 and 9 to 12 road 2; state 6, for
                    // example, gives (6 - 1) / 4 = 1. This depends on each road having four
                    // consecutive values in the enum.
                    roadsDriven.insert((static_cast<int>(car->curState) - 1) / 4);
                }
        });
        int served = 0;
        for (const auto& ref : GameManager::Instance->Students)
            if (const Student* s = ref.get(); s && s->data.SubjectTwoSpeed > 0.f) ++served;
        int errors = 0;
        std::set<std::string> distinct;
        // Each error line raises the count, but the set keeps only the first 120 characters, so a
        // repeated error is printed once.
        for (const auto& [level, line] : log.lines())
            if (level == engine::LogLevel::Error && !testsupport::IsContentGap(line)) {
                ++errors;
                distinct.insert(line.substr(0, 120));
            }
        // The message goes last because it may hold spaces; the parent takes it with getline after
        // reading the five fields by word.
        std::string firstError = "-";
        for (const std::string& l : distinct) firstError += " | " + l;
        return coaches + " " + std::to_string(carsDriven.size()) + " " + std::to_string(roadsDriven.size()) + " " +
               std::to_string(served) + " " + std::to_string(errors) + " " + firstError;
    }));
    std::string coaches, error;
    // When the child stops early with "not started", "not" lands in coaches, reading "started" as
    // a number fails and sets cars to 0, and the later counts keep -1, so the checks below fail.
    int cars = -1, roads = -1, served = -1, errors = -1;
    out >> coaches >> cars >> roads >> served >> errors;
    std::getline(out, error);
    EXPECT_EQ(coaches, "123") << "each road's coach knows his road";
    EXPECT_EQ(cars, 4) << "every car drove";
    EXPECT_EQ(roads, 3) << "over every road";
    EXPECT_GE(served, 4) << "students came back with closed-course skill";
    EXPECT_EQ(errors, 0) << error;
}

}  // namespace
