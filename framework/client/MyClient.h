#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/DateTime.h"
#include "engine/time/Routine.h"
#include "framework/bus/ComponentEx.h"
#include "framework/client/SystemLanguage.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

// The long-lived application object: counts days of play and time away, holds the map index
// and the text language, waits for the network before start-up may finish, and stores a few
// values when the game is paused or ends. Its statics are the run-wide values others read.
class MyClient : public GF::MVC::ComponentEx {
public:
    static constexpr int MaxOfflineSeconds = 36000;

    static inline engine::Ref<MyClient> Instance;
    static inline float GameTime = 0.f;
    static inline int InitType = 0;
    static inline bool GameSuccess = false;
    static inline int Diamond = 0;
    static inline int Gain = 0;
    static inline int SceneIndex = 0;
    static inline bool IsGuide = false;
    static inline bool IsReady = false;
    static inline int Day = 0;
    static inline int offlineTime = 0;

    // Set on the scene object; copied into MyDebug::canShowLog when created.
    bool canShowLog = true;
    // Set by the preload procedure once every table is loaded; releases the start routine.
    bool isLocalization = false;
    engine::DateTime LoginTime;
    SystemLanguage language = SystemLanguage::English;

    // Marks the client ready (once); the game always passes 0.
    static void Ready(int cutdown);

    // The language from the device's system language, fixed for the run from here on.
    void InitLocalization();
    // The text of a numeric id in the current language; errors are logged.
    std::string GetLocalization(std::string_view id) const;
    // The same through the running client; `fallback` while there is none (a bare test scene).
    static std::string Localized(std::string_view id, std::string_view fallback = {});

    // Seconds from a stored "OfflineTime" value to now: truncated, at most 36000, negative
    // when the clock was set back; nullopt when the stored text is not a tick count.
    static std::optional<int> OfflineSecondsSince(std::string_view storedTicks, const engine::DateTime& now);
    // Stored OLE Automation date text; nullopt when it is not a plain decimal number.
    static std::optional<engine::DateTime> ParseLoginTime(std::string_view stored);

    // Puts every static back to its start value, for tests that start the game again.
    static void ResetStaticsForTests();

    void fields(engine::FieldVisitor& visitor) override;

protected:
    void awake() override;
    void fixedUpdate() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

private:
    engine::Routine StartRoutine();
    static void OpenNetCheckPanel();
    static bool NetCheckPanelExists();
    void RestoreLoginTime();
    void ComputeOfflineTime();

    mutable std::set<int> m_reportedMissingIds;
};
