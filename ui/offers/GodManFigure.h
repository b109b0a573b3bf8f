#pragma once

#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The side-bar figure of the god of wealth: a tap glides the map camera over the god. It is
// shown once the player has met the god (its offer opened, "GodManGuide"), and kept per map.
class GodManFigure : public GF::MVC::ComponentEx {
public:
    static inline engine::Ref<GodManFigure> Instance;
    bool isShow = false;

    void OnClick();
    // Shows the figure once the god has been met; nothing before.
    void Refresh();

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    // The god of wealth standing on the map, or null.
    static engine::GameObject* FindGodMan();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};
