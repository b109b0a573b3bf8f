// The garage on the real content of map 1: built, its chair staffed with a mechanic, and a
// closed-course car saved broken. The game starts in a child process; the car starts broken,
// calls for a mechanic, the mechanic walks over, repairs it in the chair's time and is paid.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/GameManager.h"
#include "simulation/controllers/Carage.h"
#include "simulation/facility/Equipment.h"
#include "simulation/staff/Maintainer.h"
#include "stations/cars/BreakInfo.h"
#include "stations/cars/BreakableCar.h"
#include "stations/cars/SubjectTwo_Car.h"
#include "stations/garage/Carage_Chair.h"
#include "support/ChildProcess.h"
#include "support/ContentGaps.h"
#include "support/GameRun.h"
#include "support/HirePanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int MechanicRow = 5;  // the map 1 mechanic in the Staff table

// The directory carries the process id, so test processes running at the same time don't share a
// save. Leftovers are removed first, and the directory is created before the prefs file is opened
// in it.
fs::path GarageSave()
{
    const fs::path dir = fs::temp_directory_path() / ("garage-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto prefs = engine::Prefs::open(dir / "prefs.db");
    prefs->setInt("GUIDE", 1);
    prefs->setInt("GuideRepair", 1);
    prefs->setInt("CarGuide", 1);
    for (const char* key : {"M1weixiuchang", "M1xiuchezuoyi0", "M1kemu2", "M1kemu2che0"}) prefs->setInt(key, 1);
    // The key is the car's GUID followed by "Car". The test reads the same key back after play to
    // see whether the repair was saved.
    prefs->setString("M1kemu2che0Car", R"({"IsBreak":true,"breadType":1})");
    return dir;
}

using testsupport::InChild;

// Returns the object of the first equipment with this GUID, or null when none matches, so callers
// must check before use.
engine::GameObject* Find(const engine::Scene& scene, const std::string& guid)
{
    for (GF::Equipment* e : scene.findObjectsOfType<GF::Equipment>(true))
        if (e->GUID == guid) return &e->gameObject();
    return nullptr;
}

// The child plays the game and answers with one line of flags, which the parent splits and checks.
// An early return such as "no-garage" is a single word: it lands in brokenAtStart and leaves the
// other fields empty, so the first failed check shows the reason.
TEST(GarageRunTest, AMechanicRepairsACarSavedBrokenAndIsPaid)
{
    const fs::path dir = GarageSave();
    std::istringstream out(InChild([&](int) {
        auto game = testsupport::LaunchGame(DS_CONTENT_DIR, dir, 4);
        if (!testsupport::RunUntilMapIn(*game, 60)) return std::string("not-started");
        engine::LogCapture log;  // from the map on
        testsupport::Hire("M1weixiuchang", "M1xiuchezuoyi0", MechanicRow);
        game->Tick();
        engine::GameObject* carObject = Find(game->Engine().scene(), "M1kemu2che0");
        if (!carObject || !Carage::Instance || !Carage_Chair::Instance) return std::string("no-garage");
        SubjectTwo_Car* course = carObject->getComponent<SubjectTwo_Car>();
        if (!course) return std::string("no-course-car");
        SubjectTwo_Car& car = *course;
        GameManager& manager = *GameManager::Instance.get();
        // Taken before play starts, because the repair is expected to clear the broken state.
        const bool brokenAtStart = car.breakInfo.IsBreak && car.objBreakCar && car.objBreakCar->activeSelf();
        const float money = manager.Money();
        float repairTime = 0.f;
        // Keeps the first TotalTime seen while the car counts down; 0 means no countdown yet. A
        // full 240 s repair leaves 160 s of the 400 for the call and the walk.
        testsupport::PlayAtDoubleSpeed(*game, 400.f, [&] {
            if (repairTime == 0.f && car.IsCountingDown()) repairTime = car.TotalTime;
        });
        // Read from the stored prefs rather than from the car, so the flag covers what a reload
        // would see.
        const auto saved = BreakInfo::Parse(engine::Platform::current().prefs().getString("M1kemu2che0Car"));
        const Maintainer* mechanic = Carage_Chair::Instance->data->Staff
                                         ? dynamic_cast<const Maintainer*>(Carage_Chair::Instance->data->Staff.get())
                                         : nullptr;
        int errors = 0;
        std::string errorLines;
        for (const auto& [level, line] : log.lines())
            if (level == engine::LogLevel::Error && !testsupport::IsContentGap(line)) {
                ++errors;
                errorLines += " | " + line;
            }
        std::ostringstream text;
        // The level-1 chair's 240 s, lowered by whatever repair buff the hire rolled.
        const int expectedTime = mechanic ? static_cast<int>(mechanic->UseBuff(13, 240.f, false)) : -1;
        // The order must match the extraction in the parent. Both times are cut to whole seconds
        // before comparing, and without a mechanic the expected -1 can't equal an unseen repair's
        // 0. A good run gives "1 1 1 1 1 1 0".
        text << brokenAtStart << ' ' << (static_cast<int>(repairTime) == expectedTime) << ' '
             << (saved && !saved->IsBreak) << ' '
             << (manager.Money() > money) << ' ' << (mechanic != nullptr) << ' ' << (mechanic && !mechanic->isWork)
             << ' ' << errors << errorLines;
        return text.str();
    }));
    std::string brokenAtStart, repairTime, whole, paid, hired, idle, errors;
    out >> brokenAtStart >> repairTime >> whole >> paid >> hired >> idle >> errors;
    EXPECT_EQ(brokenAtStart, "1");
    EXPECT_EQ(repairTime, "1");  // the chair's time with the mechanic's buff
    EXPECT_EQ(whole, "1");
    EXPECT_EQ(paid, "1");
    EXPECT_EQ(hired, "1");
    EXPECT_EQ(idle, "1");
    std::string rest;
    // With two errors the line ends in "2 | a | b": the count stops at the space, and the
    // remainder becomes the failure message.
    std::getline(out, rest);
    EXPECT_EQ(errors, "0") << rest;
}

}  // namespace
