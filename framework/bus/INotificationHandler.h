/*
 * The two calls a bus listener answers: which names it wants, and what to do with one.
 */
#pragma once

#include "framework/bus/INotification.h"

#include <string>
#include <vector>

namespace GF::MVC {

class INotificationHandler {
public:
    virtual ~INotificationHandler() = default;

    virtual std::vector<std::string> ListNotificationInterests() = 0;
    virtual void HandleNotification(INotification& notification) = 0;
};

}  // namespace GF::MVC
