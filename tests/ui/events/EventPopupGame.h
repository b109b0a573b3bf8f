#pragma once

// The real game on map 1 for the event popups, with a recorder of one notification.
#include "tests/stations/events/MapEventGame.h"

#include "engine/core/Scene.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/INotification.h"

#include <string>
#include <vector>

namespace eventtest {

// Keeps every notification of one name: its body as text, and its parameters.
class Heard : public GF::MVC::ComponentEx {
public:
    explicit Heard(std::string name) : m_name(std::move(name)) {}
    std::vector<std::string> ListNotificationInterests() override { return {m_name}; }
    void HandleNotification(GF::MVC::INotification& n) override
    {
        bodies.push_back(n.Body().ToString());
        params.push_back(n.Param() ? *n.Param() : std::vector<GF::MVC::NotificationValue>{});
    }
    std::vector<std::string> bodies;
    std::vector<std::vector<GF::MVC::NotificationValue>> params;

private:
    std::string m_name;
};

inline Heard& Listen(uitest::UiGame& game, const char* name)
{
    return game.Engine().scene().createObject(std::string("Heard ") + name).addComponent<Heard>(name);
}

}  // namespace eventtest
