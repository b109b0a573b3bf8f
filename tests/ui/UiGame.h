#pragma once

#include "app/GameTypes.h"
#include "engine/core/Engine.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Controller.h"
#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameLauncher.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"
#include "tests/support/GameRun.h"
#include "ui/main/UILoading.h"
#include "ui/main/UIMain.h"
#include "ui/main/UINetCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace uitest {

// The real game on the real content, launched in this process on a throw-away save that
// holds the given values before the first start.
class UiGame {
public:
    struct Options {
        bool guide = true;  // "GUIDE" stored: no first run, the map begins at once
        bool online = true;
        // The day's sign-in offered at start; off, the save is past its sign-in week ("DailyOver")
        // so no start popup covers what a test opens.
        bool signIn = false;
        std::string language = "English";
        std::map<std::string, int> stored;
        std::map<std::string, std::string> storedText = {};
        // The local date and time the run starts at (the system's when absent); it then
        // stands still unless the test moves it (ManualClock).
        std::optional<engine::DateTime> now = std::nullopt;
    };

    // A school past its sign-in week, its exam and star tutorials (a star tutorial would close the
    // panels a test opens), on the current save version (an old save has its class rewritten from
    // its stars at start), with these values stored.
    static Options ExamSchool(std::map<std::string, int> stored)
    {
        Options options;
        options.stored = std::move(stored);
        options.stored["DailyOver"] = 1;
        options.stored["ExamGuide"] = 1;
        options.stored["NewVersion"] = 1;
        for (const auto& [key, value] : testsupport::kStarGuidesSeen) options.stored.try_emplace(key, value);
        return options;
    }

    explicit UiGame(const Options& options) : m_dir(UniqueFolder())
    {
        ResetStatics();
        std::filesystem::create_directories(m_dir);
        {
            auto prefs = engine::Prefs::open(m_dir / "prefs.db");
            if (options.guide) prefs->setInt("GUIDE", 1);
            if (!options.signIn) prefs->setInt("DailyOver", 1);
            for (const auto& [key, value] : options.stored) prefs->setInt(key, value);
            for (const auto& [key, value] : options.storedText) prefs->setString(key, value);
        }
        engine::EngineSettings settings;
        settings.platform.contentRoot = DS_CONTENT_DIR;
        settings.platform.dataFolder = m_dir;
        settings.platform.prefsFile = "prefs.db";
        settings.platform.language = options.language;
        settings.platform.seed = 3;
        app::RegisterGameTypes();
        m_game = std::make_unique<GF::GameLauncher>(settings);
        if (options.now) Engine().platform().setClock(std::make_unique<engine::ManualClock>(*options.now));
        Engine().platform().device().setNetworkReachable(options.online);
    }
    ~UiGame()
    {
        m_game.reset();
        ResetStatics();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    UiGame(const UiGame&) = delete;
    UiGame& operator=(const UiGame&) = delete;

    engine::Engine& Engine() { return m_game->Engine(); }
    engine::Prefs& Prefs() { return Engine().platform().prefs(); }
    GameManager& Manager() { return *GameManager::Instance.get(); }

    void Tick(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) m_game->Tick();
    }
    void RunFor(float realSeconds)
    {
        const double end = Engine().time().unscaledTime() + realSeconds;
        while (Engine().time().unscaledTime() < end - 1e-6) m_game->Tick();
    }
    // Frames until pred holds, at most maxRealSeconds; true if it held.
    bool RunUntil(const std::function<bool()>& pred, float maxRealSeconds = 10.f)
    {
        const double end = Engine().time().unscaledTime() + maxRealSeconds;
        while (!pred()) {
            if (Engine().time().unscaledTime() >= end) return false;
            m_game->Tick();
        }
        return true;
    }
    // Launch, and with "GUIDE" stored the map begun and its main screen open.
    bool RunToMainScreen() { return RunUntil([] { return Panel<UIMain>(EUITYPE::UIMain) != nullptr; }, 30.f); }

    template <class P>
    static P* Panel(EUITYPE type)
    {
        UIManager* ui = UIManager::Instance.get();
        return ui ? dynamic_cast<P*>(ui->GetUI(type)) : nullptr;
    }
    static UIMain* Main() { return Panel<UIMain>(EUITYPE::UIMain); }
    static UILoading* Loading() { return Panel<UILoading>(EUITYPE::UILoading); }
    static UINetCheck* NetCheck() { return Panel<UINetCheck>(EUITYPE::UINetCheck); }

    // Names of the analytics events sent so far, in order.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> names;
        for (const auto& e : m_game->Engine().platform().analytics().events()) names.push_back(e.at("event").get<std::string>());
        return names;
    }

    static void ResetStatics()
    {
        GF::MVC::Facade::ResetForTests();
        GF::MVC::Controller::ResetForTests();
        GF::MVC::ComponentEx::g_MediatorCount = 0;
        MyClient::ResetStaticsForTests();
        AssetManager::ResetForTests();
        UIMain::HasTemporaryCar = false;
    }

private:
    static std::filesystem::path UniqueFolder()
    {
        static int counter = 0;
        return std::filesystem::temp_directory_path() /
               ("uigame-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    }

    std::filesystem::path m_dir;
    std::unique_ptr<GF::GameLauncher> m_game;
};

}  // namespace uitest
