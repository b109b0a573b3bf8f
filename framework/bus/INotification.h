#pragma once

#include "framework/bus/NotificationValue.h"

#include <string>
#include <vector>

namespace GF::MVC {

// A named message on the bus with either a body or a parameter array.
class INotification {
public:
    virtual ~INotification() = default;

    virtual const std::string& Name() const = 0;
    virtual const NotificationValue& Body() const = 0;
    // Null unless the notification was sent with a parameter array.
    virtual const std::vector<NotificationValue>* Param() const = 0;
    // No sender sets a type; null in practice.
    virtual const std::string* Type() const = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace GF::MVC
