/*
 * Hands both forms of send to the one facade, moving the body or the list so this step makes no
 * copy.
 */
#include "framework/bus/Notifier.h"

#include "framework/bus/Facade.h"

namespace GF::MVC {

void Notifier::SendNotification(const std::string& name, NotificationValue body)
{
    Facade::getInstance()->SendNotification(name, std::move(body));
}

void Notifier::SendNotification(const std::string& name, std::vector<NotificationValue> param)
{
    Facade::getInstance()->SendNotification(name, std::move(param));
}

}  // namespace GF::MVC
