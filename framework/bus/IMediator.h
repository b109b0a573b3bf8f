/*
 * Contract of a named bus participant that lists the notifications it wants, handles them and
 * points to a view object.
 */
#pragma once

#include "framework/bus/INotification.h"

#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace GF::MVC {

class IMediator {
public:
    virtual ~IMediator() = default;

    virtual const std::string& MediatorName() const = 0;
    virtual engine::Object* ViewComponent() const = 0;
    virtual void SetViewComponent(engine::Object* viewComponent) = 0;
    // ComponentEx counts on this being read once, at registration.
    virtual std::vector<std::string> ListNotificationInterests() = 0;
    virtual void HandleNotification(INotification& notification) = 0;
    virtual void OnRegister() = 0;
    virtual void OnRemove() = 0;
};

}  // namespace GF::MVC
