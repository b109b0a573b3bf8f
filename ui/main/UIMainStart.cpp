// The main screen's start popups (offline earnings, then the daily sign-in) and the offer of
// the offline earnings on the return from the background.
#include "ui/main/UIMain.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/Wait.h"
#include "framework/client/MyClient.h"
#include "framework/ui/UIManager.h"

namespace {

constexpr int kLeastOfflineSeconds = 300;

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

bool Gone(const engine::Ref<UIBase>& panel) { return !panel || panel->gameObject().destroyPending(); }

engine::Ref<UIBase> Live(EUITYPE type)
{
    UIManager* ui = UIManager::Instance.get();
    return engine::Ref<UIBase>(ui ? ui->GetUI(type) : nullptr);
}

}  // namespace

engine::Routine UIMain::StartPopups()
{
    // A popup under the loading screen would be opened where the player cannot see it and
    // could not answer it (the loading screen holds the focus).
    const engine::Ref<UIBase> loading = Live(EUITYPE::UILoading);
    engine::Wait loaded = engine::Wait::until([loading] { return Gone(loading); });
    co_await loaded;
    const engine::Ref<UIBase> guide = Live(EUITYPE::UIGuide);
    engine::Wait guided = engine::Wait::until([guide] { return Gone(guide); });
    co_await guided;
    co_await engine::Wait::seconds(0.5f);
    if (MyClient::offlineTime >= kLeastOfflineSeconds) UIManager::TryOpenUI(EUITYPE::UIOffline);
    const engine::Ref<UIBase> offline = Live(EUITYPE::UIOffline);
    engine::Wait paid = engine::Wait::until([offline] { return Gone(offline); });
    co_await paid;
    const std::string today = "Daily" + engine::Platform::current().clock().now().formatYMD();
    if (!prefs().hasKey(today) && prefs().getInt("DailyOver", 0) == 0) {
        UIManager::TryOpenUI(EUITYPE::UIDaily);
        prefs().setInt(today, 1);
    }
    isInit = true;
}

void UIMain::onApplicationPause(bool paused)
{
    if (paused || !isInit || !prefs().hasKey("OfflineTime")) return;
    const std::optional<int> away =
        MyClient::OfflineSecondsSince(prefs().getString("OfflineTime"), engine::Platform::current().clock().now());
    if (!away) return;
    MyClient::offlineTime = *away;
    if (*away >= kLeastOfflineSeconds) UIManager::TryOpenUI(EUITYPE::UIOffline);
}
