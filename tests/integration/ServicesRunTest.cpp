// The canteen, the toilets, the shop and the infirmary on the real content: each map with every
// facility built to its top level and every post staffed, played at time scale 2 until the
// school is full, in a child process so every run starts fresh.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/LogCapture.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/GameManager.h"
#include "simulation/student/Student.h"
#include "support/ChildProcess.h"
#include "support/ContentGaps.h"
#include "support/FullSchool.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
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
    auto game = testsupport::LaunchGame(DS_CONTENT_DIR, dir, static_cast<std::uint64_t>(seed), FrameStep);
    return testsupport::RunUntilMapIn(*game, 60) ? std::move(game) : nullptr;
}

using testsupport::InChild;

// A save of map `scene` past the guide with every facility at its top level and every post
// staffed.
fs::path FinishedSchool(int scene)
{
    const fs::path dir = fs::temp_directory_path() / ("services-" + std::to_string(::getpid())) /
                         ("map" + std::to_string(scene + 1));
    fs::remove_all(dir);
    const std::string error = InChild([&](int) { return testsupport::WriteFullSchool(DS_CONTENT_DIR, dir, scene, 60); });
    return error.empty() ? dir : fs::path();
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
    const std::string text = InChild([&](int) {
        engine::LogCapture log;
        auto game = Launch(dir, 7);
        if (!game) return std::string("error not started");
        engine::Engine& eng = game->Engine();
        ServiceProbe& probe = eng.scene().createObject("ServiceProbe").addComponent<ServiceProbe>();
        std::size_t madeIll = 0;
        // Per student: its state and since when; the longest stay in a state of these services.
        std::map<const Student*, std::pair<State, float>> since;
        float longest = 0.f;
        State longestState = State::Npc;
        testsupport::PlayAtDoubleSpeed(*game, PlaySeconds, [&] {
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
        });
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
