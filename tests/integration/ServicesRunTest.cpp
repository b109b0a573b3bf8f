// The canteen, the toilets, the shop and the infirmary on the real content: each map with every
// facility built to its top level and every post staffed, played at time scale 2 until the
// school is full, in a child process so every run starts fresh.
#include "app/GameTypes.h"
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
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/SchoolTables.h"
#include "simulation/facility/StaffData.h"
#include "simulation/student/Student.h"
#include "data/DREquipment.h"
#include "support/ContentGaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float FrameStep = 1.f / 30.f;
constexpr float PlaySeconds = 600.f;
// No student stays longer than this, in game seconds, in one state of these services.
constexpr float StuckBound = 120.f;
// Students made ill on map 2, where the motorbike course would hurt them.
constexpr std::size_t IllStudents = 4;

// Counts the reports of the services, by name.
class ServiceProbe : public GF::MVC::ComponentEx {
public:
    std::vector<std::string> ListNotificationInterests() override
    {
        return {GF::MVC::MSG::DininghallComplete, GF::MVC::MSG::ToiletWashing, GF::MVC::MSG::ShopComplete,
                GF::MVC::MSG::MedicalComplete};
    }
    void HandleNotification(GF::MVC::INotification& n) override { ++served[n.Name()]; }
    std::map<std::string, int> served;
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
    for (int i = 0; i < 300 && !GF::Map::Instance.get(); ++i) game->Tick();
    for (int i = 0; i < 60; ++i) game->Tick();
    return GF::Map::Instance.get() ? std::move(game) : nullptr;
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

// A save of map `scene` past the guide with every facility at its top level and every post
// staffed; the keys come from the facilities themselves, read on a first run of the map.
fs::path FinishedSchool(int scene)
{
    const fs::path dir = fs::temp_directory_path() / ("services-" + std::to_string(::getpid())) /
                         ("map" + std::to_string(scene + 1));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        auto prefs = engine::Prefs::open(dir / "prefs.db");
        prefs->setInt("GUIDE", 1);
        prefs->setInt("SceneId", scene);
    }
    const std::string done = InChild([&] {
        auto game = Launch(dir, 1);
        if (!game) return std::string("not started");
        engine::Prefs& prefs = engine::Platform::current().prefs();
        engine::Scene& s = game->Engine().scene();
        for (GF::Building* b : s.findObjectsOfType<GF::Building>(true))
            if (b->Data) prefs.setInt(b->GUID, 1);
        const auto* staffRows = GF::SchoolTables::Table<GF::DRStaff>();
        for (GF::Equipment* e : s.findObjectsOfType<GF::Equipment>(true)) {
            if (!e->Data) continue;
            prefs.setInt(e->GUID, e->LevelCount());
            if (!e->NeedsStaff() || !e->m_Building || !staffRows) continue;
            for (const GF::DRStaff* row : staffRows->GetAllDataRows())
                if (row->Type() == e->Data->StaffId()) {
                    prefs.setString(e->GUID + "CurStaff", GF::JsonRecord::Write(GF::StaffData(e->m_Building->GUID, e->GUID, row->Id())));
                    break;
                }
        }
        game.reset();
        return std::string("ok");
    });
    return done == "ok" ? dir : fs::path();
}

// The states a student has at the canteen, the toilets, the shop and the infirmary.
bool IsServiceState(State s)
{
    switch (s) {
    case State::DiningHall_QueueUp:
    case State::DoFeat:
    case State::DoEat:
    case State::Toilet_QueueUp:
    case State::DoUrinal:
    case State::DoToilet:
    case State::Shop_QueueUp:
    case State::DoShop:
    case State::ShopPay_QueueUp:
    case State::DoShopPay:
    case State::Medical_Chair:
    case State::DoMedical:
        return true;
    default:
        return false;
    }
}

struct Outcome {
    std::map<std::string, int> served;
    float longest = -1.f;
    int longestState = -1;
    int enrolled = -1;
    int capacity = -2;
    std::vector<std::string> errors;
};

Outcome Play(const fs::path& dir, int scene)
{
    const std::string text = InChild([&] {
        engine::LogCapture log;
        auto game = Launch(dir, 7);
        if (!game) return std::string("error not started");
        engine::Engine& eng = game->Engine();
        ServiceProbe& probe = eng.scene().createObject("ServiceProbe").addComponent<ServiceProbe>();
        eng.time().setTimeScale(2.f);
        std::size_t madeIll = 0;
        // Per student: its state and since when; the longest stay in a state of these services.
        std::map<const Student*, std::pair<State, float>> since;
        float longest = 0.f;
        State longestState = State::Npc;
        for (const float end = eng.time().time() + PlaySeconds; eng.time().time() < end;) {
            game->Tick();
            const float now = eng.time().time();
            for (const auto& ref : GameManager::Instance->Students) {
                Student* s = ref.get();
                if (!s) continue;
                auto [it, added] = since.try_emplace(s, s->curState, now);
                if (!added && it->second.first != s->curState) it->second = {s->curState, now};
                if (IsServiceState(s->curState) && now - it->second.second > longest) {
                    longest = now - it->second.second;
                    longestState = s->curState;
                }
                // The theory lesson of map 3 is another facility's; these students have had it.
                if (scene == 2) s->data.hasLilun = true;
                if (scene == 1 && madeIll < IllStudents && !s->isIll && s->curState == State::Go2Idle) {
                    s->isIll = true;
                    ++madeIll;
                }
            }
        }
        std::ostringstream out;
        for (const char* name : {GF::MVC::MSG::DininghallComplete, GF::MVC::MSG::ToiletWashing,
                                 GF::MVC::MSG::ShopComplete, GF::MVC::MSG::MedicalComplete})
            out << name << " " << probe.served[name] << "\n";
        out << "longest " << longest << " " << StateToInt(longestState) << "\n";
        out << "enrolled " << GameManager::Instance->CurStudentCount() << "\n";
        out << "capacity " << GameManager::Instance->MaxStudentCount() << "\n";
        // Each distinct error once, with no line breaks of its own.
        std::map<std::string, int> errors;
        for (const auto& [level, line] : log.lines())
            if (level == engine::LogLevel::Error && !testsupport::IsContentGap(line))
                ++errors[line.substr(0, line.find('\n'))];
        for (const auto& [line, count] : errors) out << "error " << count << "x " << line << "\n";
        game.reset();
        return out.str();
    });
    Outcome run;
    std::istringstream in(text);
    for (std::string key; in >> key;) {
        std::string rest;
        std::getline(in, rest);
        if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
        if (key == "error") {
            run.errors.push_back(rest);
        } else if (key == "longest") {
            std::istringstream values(rest);
            values >> run.longest >> run.longestState;
        } else if (key == "enrolled") {
            run.enrolled = std::stoi(rest);
        } else if (key == "capacity") {
            run.capacity = std::stoi(rest);
        } else {
            run.served[key] = std::stoi(rest);
        }
    }
    return run;
}

class ServicesRunTest : public ::testing::TestWithParam<int> {};

TEST_P(ServicesRunTest, EveryServiceOfTheFullSchoolServesAndNothingIsLoggedAsAnError)
{
    const int scene = GetParam();
    const fs::path dir = FinishedSchool(scene);
    ASSERT_FALSE(dir.empty()) << "the finished school of map " << scene + 1 << " could not be prepared";
    const Outcome run = Play(dir, scene);
    std::string errors;
    for (const std::string& e : run.errors) errors += "\n  " + e;
    EXPECT_TRUE(run.errors.empty()) << "errors logged:" << errors;
    EXPECT_EQ(run.enrolled, run.capacity) << "the school is full";
    EXPECT_GE(run.longest, 0.f);
    EXPECT_LT(run.longest, StuckBound) << "a student stayed in state " << run.longestState;
    std::cout << "[ map " << scene + 1 << " ] longest stay in one service state: " << run.longest << " game s (state "
              << run.longestState << ");";
    for (const auto& [name, count] : run.served) std::cout << " " << name << " " << count;
    std::cout << "\n";
    std::vector<std::string> services{GF::MVC::MSG::DininghallComplete, GF::MVC::MSG::ToiletWashing};
    if (scene == 1) {
        services.emplace_back(GF::MVC::MSG::ShopComplete);
        services.emplace_back(GF::MVC::MSG::MedicalComplete);
    }
    for (const std::string& name : services) {
        const auto it = run.served.find(name);
        EXPECT_TRUE(it != run.served.end() && it->second > 0) << name << " never reported on map " << scene + 1;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Maps, ServicesRunTest, ::testing::Values(0, 1, 2),
                         [](const auto& map) { return "Map" + std::to_string(map.param + 1); });

}  // namespace
