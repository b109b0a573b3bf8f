#pragma once

#include "framework/bus/INotification.h"

#include <functional>

namespace GF::MVC {

using NotifyMethod = std::function<void(INotification&)>;

// A listener entry: what to call and on whose behalf (compared by identity).
class IObserver {
public:
    virtual ~IObserver() = default;

    virtual void SetNotifyMethod(NotifyMethod method) = 0;
    virtual void SetNotifyContext(const void* context) = 0;
    virtual const void* NotifyContext() const = 0;
    virtual void NotifyObserver(INotification& notification) = 0;
    virtual bool CompareNotifyContext(const void* object) const = 0;
};

}  // namespace GF::MVC
