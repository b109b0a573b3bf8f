/*
 * Joins the contracts for commands, proxies and mediators in one type and adds NotifyObservers,
 * which delivers a notification that is already built. Sending by name belongs to INotifier;
 * Facade implements both.
 */
#pragma once

#include "framework/bus/ICommand.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/IProxy.h"

#include <memory>
#include <string>

namespace GF::MVC {

class IFacade {
public:
    virtual ~IFacade() = default;

    virtual void RegisterCommand(const std::string& notificationName, CommandFactory factory) = 0;
    virtual void RemoveCommand(const std::string& notificationName) = 0;
    virtual bool HasCommand(const std::string& notificationName) const = 0;
    virtual void RegisterProxy(std::shared_ptr<IProxy> proxy) = 0;
    // Facade passes on the model's answer, which is null for an unknown name.
    virtual std::shared_ptr<IProxy> RetrieveProxy(const std::string& proxyName) const = 0;
    // The caller gets shared ownership of the removed proxy, or null when the name was not
    // registered.
    virtual std::shared_ptr<IProxy> RemoveProxy(const std::string& proxyName) = 0;
    virtual bool HasProxy(const std::string& proxyName) const = 0;
    virtual void RegisterMediator(std::shared_ptr<IMediator> mediator) = 0;
    virtual std::shared_ptr<IMediator> RetrieveMediator(const std::string& mediatorName) const = 0;
    virtual std::shared_ptr<IMediator> RemoveMediator(const std::string& mediatorName) = 0;
    virtual bool HasMediator(const std::string& mediatorName) const = 0;
    virtual void NotifyObservers(INotification& notification) = 0;
};

}  // namespace GF::MVC
