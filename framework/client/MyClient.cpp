#include "framework/client/MyClient.h"

#include "data/DRLocalization.h"
#include "data/DataManager.h"
#include "data/DataTableExtension.h"
#include "data/StoredValue.h"
#include "engine/app/DataTableComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/time/DelayedCall.h"
#include "engine/time/Wait.h"
#include "framework/client/ClientDataHost.h"
#include "framework/client/MyDebug.h"
#include "framework/assets/AssetManager.h"
#include "framework/procedures/GameEntry.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/sdk/Union.h"
#include "framework/ui/UIManager.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <exception>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <locale>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }
engine::DateTime now() { return engine::Platform::current().clock().now(); }
bool networkReachable() { return engine::Platform::current().device().networkReachable(); }

// 9999-12-31 23:59:59.9999999, the last moment a stored tick count can name.
constexpr int64_t kLastTick = 3'652'059 * engine::DateTime::TicksPerDay - 1;
constexpr double kOneMillisecondInDays = 1.0 / 86'400'000.0;

}  // namespace

void MyClient::awake()
{
    ComponentEx::awake();
    Instance = this;
    GF::DataManager::Instance().SetHost(&ClientDataHost::Instance());
    // Our own parsing and printing is invariant already; this keeps library code in line too.
    std::locale::global(std::locale::classic());
    RestoreLoginTime();
    IsReady = false;
    GameTime = GF::StoredValue::ReadNumber(prefs(), "GameTime").value_or(0.f);
    // The frame rate is the runner's fixed step; there is nothing to ask the engine for.
    MyDebug::canShowLog = canShowLog;
    AssetManager::Instance().Init();
    startRoutine(StartRoutine(), "StartRoutine");
}

void MyClient::RestoreLoginTime()
{
    const engine::DateTime current = now();
    std::optional<engine::DateTime> stored;
    if (prefs().hasKey("LoginTime_First")) {
        const std::string text = prefs().getString("LoginTime_First");
        stored = ParseLoginTime(text);
        if (!stored) {
            // Kept before now is written over it: the player's first start is not lost for good.
            const std::string aside = GF::StoredValue::MoveAside(prefs(), "LoginTime_First");
            MyDebug::LogError("LoginTime_First is not a date, taken as a first start: " + text +
                              (aside.empty() ? "; it could not be kept" : "; kept under \"" + aside + "\""));
        }
    }
    if (stored) {
        LoginTime = *stored;
    } else {
        LoginTime = current;
        std::array<char, 64> buf{};
        // Fixed notation: the reader accepts no exponent.
        auto res = std::to_chars(buf.data(), buf.data() + buf.size(), current.oaDate(), std::chars_format::fixed);
        prefs().setString("LoginTime_First", std::string_view(buf.data(), res.ptr - buf.data()));
    }
    const long wholeDays = static_cast<long>(current.secondsSince(LoginTime) / 86400.0);
    if (wholeDays == 1) {
        MyDebug::Log("第二天登入");
        engine::DelayedCall::start(0.1f, [] {
            if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get()) sdk->SendOnceEvent("af_login2day", "", "");
        });
    }
}

engine::Routine MyClient::StartRoutine()
{
    co_await engine::Wait::until([this] { return isLocalization; });
    if (!networkReachable()) OpenNetCheckPanel();
    co_await engine::Wait::until(networkReachable);
    // The panel closes itself on the player's retry; until its object is gone we wait.
    co_await engine::Wait::until([] { return !NetCheckPanelExists(); });
    co_await engine::Wait::seconds(0.5f);
    ComputeOfflineTime();
    GF::Union::Instance().Init();
    MyDebug::Log("初始化FBSDK");
}

void MyClient::OpenNetCheckPanel()
{
    UIManager* ui = UIManager::Instance.get();
    if (!ui) {
        MyDebug::LogError("no panel manager: the no-network panel cannot open");
        return;
    }
    try {
        ui->OpenUI(EUITYPE::UINetCheck);
    } catch (const std::exception& e) {
        MyDebug::LogError(std::string("no-network panel: ") + e.what());
    }
}

bool MyClient::NetCheckPanelExists()
{
    bool found = false;
    engine::Engine::current().scene().forEachObject(
        [&found](engine::GameObject& object) {
            if (object.name() == "UINetCheck") found = true;
        },
        true);
    return found;
}

void MyClient::ComputeOfflineTime()
{
    if (!prefs().hasKey("OfflineTime")) return;
    const std::string stored = prefs().getString("OfflineTime");
    if (const std::optional<int> seconds = OfflineSecondsSince(stored, now())) {
        offlineTime = *seconds;
        MyDebug::Log("OfflineTime:" + std::to_string(offlineTime));
    } else {
        MyDebug::LogError("OfflineTime is not a tick count, ignored: " + stored);
    }
}

std::optional<int> MyClient::OfflineSecondsSince(std::string_view storedTicks, const engine::DateTime& current)
{
    int64_t ticks = 0;
    const char* end = storedTicks.data() + storedTicks.size();
    auto [ptr, ec] = std::from_chars(storedTicks.data(), end, ticks);
    if (ec != std::errc() || ptr != end || storedTicks.empty()) return std::nullopt;
    // A count outside the calendar is no moment we wrote, and would overflow the difference.
    if (ticks < 0 || ticks > kLastTick) return std::nullopt;
    // Whole seconds in integers: a float of the tick count would lose a second over hours.
    const int64_t seconds = (current.ticks() - ticks) / engine::DateTime::TicksPerSecond;
    if (seconds > 35999) return MaxOfflineSeconds;
    // A wrecked clock far ahead would not fit an int; clamp rather than overflow.
    if (seconds < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

std::optional<engine::DateTime> MyClient::ParseLoginTime(std::string_view stored)
{
    double days = 0.0;
    const char* end = stored.data() + stored.size();
    auto [ptr, ec] = std::from_chars(stored.data(), end, days, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || stored.empty() || !std::isfinite(days)) return std::nullopt;
    const engine::DateTime date = engine::DateTime::fromOADate(days);
    // Outside years 1 to 9999 the conversion clamps; a wrecked value must not pass as a date.
    if (!date.isValid() || std::abs(date.oaDate() - days) > kOneMillisecondInDays) return std::nullopt;
    return date;
}

void MyClient::Ready(int)
{
    if (IsReady) return;
    IsReady = true;
    // The interface camera has no audio listener headless, so there is nothing to switch off.
    const std::string loginKey = "Login" + now().formatMDY();
    if (!prefs().hasKey(loginKey)) {
        prefs().setInt("GameDay", GF::StoredValue::ReadCount(prefs(), "GameDay").value_or(0) + 1);
        prefs().setInt(loginKey, 1);
    }
    Day = GF::StoredValue::ReadCount(prefs(), "GameDay").value_or(0);
    MyDebug::Log("登入天数:" + std::to_string(Day));
}

void MyClient::InitLocalization()
{
    const std::string system = engine::Platform::current().device().systemLanguage();
    if (system == "Chinese" || system == "ChineseSimplified")
        language = SystemLanguage::ChineseSimplified;
    else if (system == "ChineseTraditional")
        language = SystemLanguage::ChineseTraditional;
    else
        language = SystemLanguage::English;
}

std::string MyClient::Localized(std::string_view id, std::string_view fallback)
{
    const MyClient* client = Instance.get();
    return client ? client->GetLocalization(id) : std::string(fallback);
}

std::string MyClient::GetLocalization(std::string_view id) const
{
    // The table's own integer rule: blanks around it and one sign at most ("+-12" is no id).
    int number = 0;
    try {
        number = GF::DataTableExtension::ParseInt(id);
    } catch (const std::invalid_argument& e) {
        MyDebug::LogError("参数不是ID:" + std::string(id));
        return e.what();
    }
    const GF::DRLocalization* row = nullptr;
    if (engine::DataTableComponent* tables = GF::GameEntry::DataTable.get())
        if (auto* table = tables->GetDataTable<GF::DRLocalization>()) row = table->GetDataRow(number);
    if (!row) {
        // Once per id: a screen asks again every time it refreshes.
        if (m_reportedMissingIds.insert(number).second)
            MyDebug::LogError("不存在编号为" + std::string(id) + "的多语言配置");
        return {};
    }
    const std::string& text = language == SystemLanguage::ChineseSimplified || language == SystemLanguage::Chinese
                                  ? row->ChineseSimplified()
                              : language == SystemLanguage::ChineseTraditional ? row->ChineseTraditional()
                                                                               : row->English();
    return GF::DRLocalization::WithLineBreaks(text);
}

void MyClient::fixedUpdate() { GameTime += engine::Engine::current().time().deltaTime(); }

void MyClient::onApplicationPause(bool paused)
{
    MyDebug::Log(std::string("IsPauseGame:") + (paused ? "True" : "False"));
    if (!paused) return;
    if (prefs().hasKey("GUIDE")) prefs().setString("OfflineTime", std::to_string(now().ticks()));
    prefs().setInt("FirstEnterGame", 1);
    prefs().setInt("SceneId", SceneIndex);
    prefs().setFloat("GameTime", GameTime);
}

void MyClient::onDestroy()
{
    prefs().setInt("SceneId", SceneIndex);
    prefs().setFloat("GameTime", GameTime);
    if (Instance.get() == this) {
        Instance = nullptr;
        GF::DataManager& data = GF::DataManager::Instance();
        if (data.Host() == &ClientDataHost::Instance()) data.SetHost(nullptr);
    }
    ComponentEx::onDestroy();
}

void MyClient::fields(engine::FieldVisitor& visitor) { visitor.field("canShowLog", canShowLog); }

void MyClient::ResetStaticsForTests()
{
    Instance = nullptr;
    GameTime = 0.f;
    InitType = 0;
    GameSuccess = false;
    Diamond = 0;
    Gain = 0;
    SceneIndex = 0;
    IsGuide = false;
    IsReady = false;
    Day = 0;
    offlineTime = 0;
    MyDebug::canShowLog = true;
}
