/*
 * Contract for sending a notification by name, with either a single body or a parameter array.
 */
#pragma once

#include "framework/bus/NotificationValue.h"

#include <string>
#include <vector>

namespace GF::MVC {

class INotifier {
public:
    virtual ~INotifier() = default;

    virtual void SendNotification(const std::string& name, NotificationValue body = {}) = 0;
    virtual void SendNotification(const std::string& name, std::vector<NotificationValue> param) = 0;
};

}  // namespace GF::MVC
