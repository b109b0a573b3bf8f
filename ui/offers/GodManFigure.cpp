/*
 * Shows or hides the god's side-bar figure from stored flags and sends the camera to the god on a
 * tap. Refresh does the deciding, once at start and again on each notification the figure listens
 * for. The result is kept in isShow and written back on destruction under a key for the current
 * scene.
 */
#include "ui/offers/GodManFigure.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "simulation/GameManager.h"
#include "stations/events/GodMan.h"

#include <string>
#include <string_view>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }
// The scene index is part of the key, so each map keeps its own flag.
std::string InitKey() { return "GodManInit" + std::to_string(MyClient::SceneIndex); }

}  // namespace

// Keeps the first active object carrying a GodMan; the walk goes on, but later matches are
// ignored.
engine::GameObject* GodManFigure::FindGodMan()
{
    const GameManager* gm = GameManager::Instance.get();
    if (!gm) return nullptr;
    engine::GameObject* found = nullptr;
    gm->gameObject().scene().forEachObject(
        [&found](engine::GameObject& o) {
            if (!found && o.activeInHierarchy() && o.getComponent<GodMan>()) found = &o;
        },
        false);
    return found;
}

void GodManFigure::awake()
{
    ComponentEx::awake();
    Instance = this;
}

void GodManFigure::start()
{
    if (engine::GameObject* holder = gameObject().parent()) holder->setAsLastSibling();
    // Must be false before Refresh, which builds the god only on the change from hidden to shown.
    // A figure restored from storage thus gets its god built as well.
    isShow = false;
    Refresh();
    if (auto* button = gameObject().getComponent<engine::Button>()) button->onClick().addListener(*this, [this] { OnClick(); });
}

// Any one of three conditions shows the figure: already shown, stored for this scene, or
// "GodManGuide" present. That last key carries no scene index, so it counts on every map.
void GodManFigure::Refresh()
{
    // The stored flag alone was never raised by anything: the figure shows once the god has
    // been met (its offer opened once) and stays shown on this map.
    const bool show = isShow || prefs().getInt(InitKey(), 0) == 1 || prefs().hasKey("GodManGuide");
    const float scale = show ? 1.f : 0.f;
    // Hiding is done by scale 0 and not by deactivating the object, which leaves the component
    // active to receive the notification that shows it.
    gameObject().transform().setLocalScale({scale, scale, scale});
    if (show && !isShow) {
        if (GameManager* gm = GameManager::Instance.get()) gm->BuildGodMan();
    }
    isShow = show;
}

// The god's offer popup going away is when "GodManGuide" may just have been stored.
std::vector<std::string> GodManFigure::ListNotificationInterests() { return {GF::MVC::MSG::ReSetGetMoney}; }

void GodManFigure::HandleNotification(GF::MVC::INotification&) { Refresh(); }

void GodManFigure::onDestroy()
{
    prefs().setInt(InitKey(), isShow ? 1 : 0);
    if (Instance.get() == this) Instance = nullptr;
    ComponentEx::onDestroy();
}

// Searches anew on each tap, so no pointer to the god is kept; without an active one the tap does
// nothing.
void GodManFigure::OnClick()
{
    engine::GameObject* god = FindGodMan();
    if (!god) return;
    SendNotification(GF::MVC::MSG::MoveCamera, {god, 30});
}
