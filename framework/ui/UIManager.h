#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/NotificationValue.h"
#include "framework/ui/EUILEVELTYPE.h"
#include "framework/ui/EUITYPE.h"
#include "framework/ui/UIRoot.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {
class Camera;
}

class UIBase;

// Opens panels by type from the "uiprefab" bundle, keeps at most one live panel per type,
// shows each on its layer and gives the focus to the most recently shown panel of the
// highest layer that shows any. A closed panel is destroyed at the end of the frame.
class UIManager : public engine::Behaviour {
public:
    // Set when the object wakes.
    static inline engine::Ref<UIManager> Instance;

    // The interface root; set on the scene object (the same object's UIRoot otherwise).
    engine::Ref<::UIRoot> UIRoot;
    // The live panel of each type.
    std::map<EUITYPE, engine::Ref<UIBase>> _dicUIObj;
    // Per layer, the shown panels, the most recently shown first.
    std::map<EUILEVELTYPE, std::vector<engine::Ref<UIBase>>> _dicVisibleUIObj;
    // The focused panel, or null.
    engine::Ref<UIBase> CurrentUI;

    // Shows the panel of that type. A panel loaded now is handed to callBack before it is
    // registered, then shown, then entered; one already registered is only shown again.
    // A type without a template (or whose template has no panel) throws std::runtime_error
    // and registers nothing.
    UIBase& OpenUI(EUITYPE uiType, const std::function<void(UIBase&)>& callBack = {});
    // As above; a panel loaded now receives param through Init before it is registered.
    // Parameters are NotificationValues: numbers, texts, scene objects (weak) and records
    // or arrays, read back by the panel with tryGet<T>() / get<T>().
    UIBase& OpenUI(EUITYPE uiType, const std::vector<GF::MVC::NotificationValue>& param);

    // For game code: opens through the current manager, if any; a panel that cannot be opened
    // (no template yet, a broken one) is logged and play goes on. Null when nothing opened.
    static UIBase* TryOpenUI(EUITYPE uiType, const std::vector<GF::MVC::NotificationValue>& param = {});

    // Closes the live panel of that type; nothing when there is none.
    void CloseUI(EUITYPE uiType);
    // Takes it off its layer and moves the focus; an active panel is then unregistered,
    // destroyed at the end of the frame and exited at once, an inactive one stays
    // registered (hidden). A missing, destroyed or already closing panel: nothing.
    void CloseUI(engine::Ref<UIBase> uiObj);
    // Closes every registered panel but the main screen and the panel of uiType.
    void CloseTopUI(EUITYPE uiType);

    // The live panel of that type, or null.
    UIBase* GetUI(EUITYPE uiType) const;
    // Registered panels, shown or hidden.
    int RegisteredUICount() const;
    // The interface camera, or null when there is no root.
    engine::Camera* UICamera() const;

    // Gives the focus to the first panel of the highest non-empty layer.
    void RefreshHandleAbleUI();

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;

private:
    UIBase& Load(EUITYPE uiType);
    void Show(UIBase& panel);
};
