/*
 * Contract of the delivery side of the bus: observers are filed by notification name, mediators by
 * their own name.
 */
#pragma once

#include "framework/bus/IMediator.h"
#include "framework/bus/IObserver.h"

#include <memory>
#include <string>

namespace GF::MVC {

class IView {
public:
    virtual ~IView() = default;

    virtual void RegisterObserver(const std::string& notificationName, std::shared_ptr<IObserver> observer) = 0;
    virtual void NotifyObservers(INotification& notification) = 0;
    // The context is matched by identity, so pass the very pointer the observer was made with;
    // Controller passes itself.
    virtual void RemoveObserver(const std::string& notificationName, const void* notifyContext) = 0;
    virtual void RegisterMediator(std::shared_ptr<IMediator> mediator) = 0;
    virtual std::shared_ptr<IMediator> RetrieveMediator(const std::string& mediatorName) const = 0;
    virtual std::shared_ptr<IMediator> RemoveMediator(const std::string& mediatorName) = 0;
    virtual bool HasMediator(const std::string& mediatorName) const = 0;
};

}  // namespace GF::MVC
