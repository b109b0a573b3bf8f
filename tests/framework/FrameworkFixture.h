#pragma once

#include "engine/app/ProcedureComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ManualClock.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameEntry.h"
#include "framework/procedures/IMapHost.h"
#include "framework/procedures/ProcedureChangeScene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/DelayedCall.h"
#include "engine/time/Wait.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "minigames/MinigamesTypes.h"
#include "simulation/SimulationTypes.h"
#include "stations/StationsTypes.h"
#include "ui/main/UiMainTypes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace frameworktest {

// Stands in for the game manager: records what a map entry asks of it, with the map index
// at the time of the call.
class FakeMapHost final : public GF::IMapHost {
public:
    void SaveData() override { calls.push_back("save@" + std::to_string(MyClient::SceneIndex)); }
    void SetDefaultExp(int exp) override
    {
        defaultExp = exp;
        calls.push_back("exp:" + std::to_string(exp));
    }
    void Reload() override { calls.push_back("reload@" + std::to_string(MyClient::SceneIndex)); }

    std::vector<std::string> calls;
    int defaultExp = 0;
};

// Counts the notifications of one name.
class Counter : public GF::MVC::ComponentEx {
public:
    explicit Counter(std::string name) : name(std::move(name)) {}
    std::vector<std::string> ListNotificationInterests() override { return {name}; }
    void HandleNotification(GF::MVC::INotification&) override { ++count; }
    std::string name;
    int count = 0;
};

// Stand-in for the loading panel: waits for the client, then for "InitOver", then closes.
class FixtureLoadingPanel final : public UIBase {
public:
    std::vector<std::string> ListNotificationInterests() override { return {"InitOver"}; }
    void HandleNotification(GF::MVC::INotification& n) override
    {
        if (n.Name() == "InitOver") isOver = true;
    }
    void OnEnter() override
    {
        UIBase::OnEnter();
        startRoutine(Bar());
    }
    bool isOver = false;

private:
    engine::Routine Bar()
    {
        co_await engine::Wait::until([] { return MyClient::IsReady; });
        co_await engine::Wait::until([this] { return isOver; });
        UIManager::Instance->CloseUI(EUITYPE::UILoading);
    }
};

// Stand-in for the no-network panel: retry closes it and, 3 s later, opens it again when the
// device is still offline.
class FixtureNetCheckPanel final : public UIBase {
public:
    void OnRetryClick()
    {
        if (!BeginClose()) return;
        UIManager::Instance->CloseUI(EUITYPE::UINetCheck);
        engine::DelayedCall::start(3.f, [] {
            if (!engine::Platform::current().device().networkReachable() && UIManager::Instance) UIManager::Instance->OpenUI(EUITYPE::UINetCheck);
        });
    }
};

// The fixture's "uiprefab" templates name these two panels.
inline void registerFixturePanels()
{
    auto& types = engine::TypeRegistry::instance();
    types.add<FixtureLoadingPanel>("FixtureLoadingPanel");
    types.add<FixtureNetCheckPanel>("FixtureNetCheckPanel");
}

// A throw-away copy of some content in which one file is rewritten, or removed (text null).
class ContentCopy {
public:
    ContentCopy(const std::filesystem::path& from, const std::string& relative, const char* text)
    {
        static int counter = 0;
        m_root = std::filesystem::temp_directory_path() /
                 ("fwcontent-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::copy(from, m_root, std::filesystem::copy_options::recursive);
        if (text)
            std::ofstream(m_root / relative, std::ios::binary | std::ios::trunc) << text;
        else
            std::filesystem::remove(m_root / relative);
    }
    ~ContentCopy()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;
    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

inline std::filesystem::path fixtureContent() { return DS_FIXTURES_DIR "/framework"; }

// A headless engine on framework fixture content with a throw-away store and a manual clock,
// an empty bus and the client's statics back at their start values.
class GameHarness {
public:
    explicit GameHarness(std::filesystem::path content = fixtureContent())
        : m_content(std::move(content)), m_prefsFile(uniquePrefsFile())
    {
        makeEngine();
    }
    virtual ~GameHarness()
    {
        engine.reset();
        resetRunState();
        std::error_code ec;
        std::filesystem::remove(m_prefsFile, ec);
    }

    // A fresh engine on the same store and clock, as a new start of the game would be.
    void makeEngine()
    {
        if (engine) m_now = clock().now();
        engine.reset();
        resetRunState();
        engine::EngineSettings settings;
        settings.platform.contentRoot = m_content;
        settings.platform.prefsFile = m_prefsFile;
        settings.platform.seed = 1;
        engine = std::make_unique<engine::Engine>(settings);
        auto manual = std::make_unique<engine::ManualClock>(m_now);
        clockPtr = manual.get();
        engine->platform().setClock(std::move(manual));
        GF::ProcedureChangeScene::SetMapHost(&host);
        initOver = nullptr;
    }

    engine::Scene& scene() { return engine->scene(); }
    engine::Prefs& prefs() { return engine->platform().prefs(); }
    engine::Device& device() { return engine->platform().device(); }
    engine::ManualClock& clock() { return *clockPtr; }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) engine->tick();
    }

    // The framework entry object and the client, as the game's scene holds them.
    void buildGame(bool editorResourceMode = false)
    {
        GF::GameEntry::Create(scene(), editorResourceMode);
        scene().createObject("MyClient").addComponent<MyClient>();
        initOver = &scene().createObject("InitOverCounter").addComponent<Counter>("InitOver");
    }

    engine::ProcedureMachine& machine() { return GF::GameEntry::Procedure->Machine(); }

    // Ticks 1/30 s frames until pred holds or maxSeconds have passed; true if it held.
    bool runUntil(const std::function<bool()>& pred, float maxSeconds = 5.f)
    {
        for (float t = 0.f; t < maxSeconds; t += engine->frameStep()) {
            if (pred()) return true;
            engine->tick();
        }
        return pred();
    }

    template <class P>
    bool runUntilIn(float maxSeconds = 5.f)
    {
        return runUntil([this] { return GF::GameEntry::Procedure && machine().IsIn<P>(); }, maxSeconds);
    }

    static void resetRunState()
    {
        GF::MVC::Facade::ResetForTests();
        GF::MVC::ComponentEx::g_MediatorCount = 0;
        MyClient::ResetStaticsForTests();
        GF::ProcedureChangeScene::SetMapHost(nullptr);
        // The launch scene holds the game manager, the toasts and the driving root's controller;
        // the map trees name the stations.
        engine::TypeRegistry::addRegistrar(&registerSimulationTypes);
        engine::TypeRegistry::addRegistrar(&registerStationsTypes);
        engine::TypeRegistry::addRegistrar(&registerUiMainTypes);
        engine::TypeRegistry::addRegistrar(&registerMinigamesTypes);
    }

    std::unique_ptr<engine::Engine> engine;
    engine::ManualClock* clockPtr = nullptr;
    FakeMapHost host;
    Counter* initOver = nullptr;
    engine::DateTime m_now{2026, 1, 1, 12, 0, 0, 0};

private:
    static std::filesystem::path uniquePrefsFile()
    {
        static int counter = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "fixture";
        for (char& c : name)
            if (c == '/') c = '_';
        return std::filesystem::temp_directory_path() /
               ("fwtest-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" + name + ".db");
    }

    std::filesystem::path m_content;
    std::filesystem::path m_prefsFile;
};

class FrameworkTest : public ::testing::Test, public GameHarness {};

}  // namespace frameworktest
