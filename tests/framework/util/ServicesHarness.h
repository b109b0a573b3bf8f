/*
 * Starts a complete game engine for tests in a temporary folder and can start it again on the same
 * files. The constructor makes the folder and calls makeEngine, which replaces engine, client and
 * clock and clears the static state that would otherwise carry over. Tests then move time with
 * frames() and reach the engine's parts through short accessors. ServicesTest turns the harness
 * into a googletest fixture, while a test that needs other content can create a ServicesHarness
 * directly.
 */
#pragma once

#include "data/DataTableExtension.h"
#include "engine/app/DataTableComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ManualClock.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameEntry.h"
#include "framework/util/LocalStorage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace servicestest {

inline std::filesystem::path servicesContent() { return DS_FIXTURES_DIR "/framework/services"; }

// A headless engine on the services fixture content, with a save folder and a prefs file of
// its own that outlive a restart (makeEngine), a manual clock and a client that is not in the
// scene (so no start-up routine runs) but answers text lookups.
class ServicesHarness {
public:
    explicit ServicesHarness(std::filesystem::path content = servicesContent())
        : m_content(std::move(content)), m_saveFolder(uniqueFolder())
    {
        std::filesystem::create_directories(m_saveFolder);
        makeEngine();
    }
    virtual ~ServicesHarness()
    {
        // The client goes before the engine it was created after, and the folder last, when the
        // engine no longer uses the prefs file in it. The error code keeps remove_all from
        // throwing out of a destructor.
        client.reset();
        engine.reset();
        resetRunState();
        std::error_code ec;
        std::filesystem::remove_all(m_saveFolder, ec);
    }

    // A new start of the game on the same save folder and clock.
    void makeEngine()
    {
        // The old engine owns its clock, so the time has to be read before the engine is reset. On
        // the first start there is no engine and the initial m_now is used.
        if (engine) m_now = clock().now();
        client.reset();
        engine.reset();
        resetRunState();
        engine::EngineSettings settings;
        settings.platform.contentRoot = m_content;
        settings.platform.dataFolder = m_saveFolder;
        settings.platform.prefsFile = m_saveFolder / "prefs.db";
        // A fixed seed makes random results the same in each run.
        settings.platform.seed = 1;
        engine = std::make_unique<engine::Engine>(settings);
        auto manual = std::make_unique<engine::ManualClock>(m_now);
        // The pointer is taken before ownership moves to the platform, as manual is null
        // afterwards.
        clockPtr = manual.get();
        engine->platform().setClock(std::move(manual));
        client = std::make_unique<MyClient>();
        MyClient::Instance = client.get();
    }

    // Loads the fixture's text table as the preload would, for GetLocalization.
    void loadTexts()
    {
        // The table lives in the current engine's scene, so it has to be loaded again after
        // makeEngine.
        engine::GameObject& holder = engine->scene().createObject("DataTable");
        engine::DataTableComponent& tables = holder.addComponent<engine::DataTableComponent>();
        GF::GameEntry::DataTable = &tables;
        GF::DataTableExtension::LoadDataTable(tables.Store(), "Localization",
                                              "Assets/GameMain/DataTables/Localization.txt", nullptr);
    }

    void frames(int n, float step = 1.f / 30.f)
    {
        for (int i = 0; i < n; ++i) engine->tick(step);
    }

    engine::Scene& scene() { return engine->scene(); }
    engine::Prefs& prefs() { return engine->platform().prefs(); }
    engine::Device& device() { return engine->platform().device(); }
    engine::ManualClock& clock() { return *clockPtr; }
    const std::filesystem::path& saveFolder() const { return m_saveFolder; }

    static std::string readFile(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        // A file that can't be opened gives an empty string, not an error. Binary mode keeps the
        // bytes as they are.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeFile(const std::filesystem::path& file, const std::string& text)
    {
        // The temporary stream closes at the end of the statement, so the file is complete for
        // whoever reads it next.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    static void resetRunState()
    {
        // Both hold static data that outlives an engine. With the cache left in place, a restarted
        // game would answer from memory and not from its files.
        MyClient::ResetStaticsForTests();
        GF::GFUtil::LocalStorage::ClearCache();
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<MyClient> client;
    engine::ManualClock* clockPtr = nullptr;
    // Updated only when the engine is restarted; clock() has the current time.
    engine::DateTime m_now{2026, 1, 1, 12, 0, 0, 0};

private:
    static std::filesystem::path uniqueFolder()
    {
        static int counter = 0;
        // The test info is null while no test is running, hence the fallback name. Slashes, found
        // in the names of parameterized tests, would create subfolders and are replaced. Process
        // id and counter keep parallel runs and several harnesses in one test apart.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "services";
        for (char& c : name)
            if (c == '/') c = '_';
        return std::filesystem::temp_directory_path() /
               ("svctest-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" + name);
    }

    std::filesystem::path m_content;
    std::filesystem::path m_saveFolder;
};

class ServicesTest : public ::testing::Test, public ServicesHarness {};

}  // namespace servicestest
