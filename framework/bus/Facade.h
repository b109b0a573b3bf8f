#pragma once

#include "framework/bus/IFacade.h"
#include "framework/bus/INotifier.h"

namespace GF::MVC {

class Controller;
class Model;
class View;

// The one entry to the bus. Delivery is synchronous: every observer of the name runs,
// in registration order, before SendNotification returns.
class Facade : public IFacade, public INotifier {
public:
    static constexpr const char* Singleton_MSG = "Facade Singleton already constructed!";

    // Throws std::runtime_error(Singleton_MSG) when a facade exists already; getInstance is
    // the one caller in play.
    Facade();
    ~Facade() override;
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // Created on first call; lives for the run.
    static Facade* getInstance();
    // Drops the facade and its three registries so each test starts with an empty bus.
    static void ResetForTests();

    virtual void InitializeFacade();
    virtual void InitializeController();
    virtual void InitializeModel();
    virtual void InitializeView();

    void RegisterCommand(const std::string& notificationName, CommandFactory factory) override;
    void RemoveCommand(const std::string& notificationName) override;
    bool HasCommand(const std::string& notificationName) const override;
    void RegisterProxy(std::shared_ptr<IProxy> proxy) override;
    std::shared_ptr<IProxy> RetrieveProxy(const std::string& proxyName) const override;
    std::shared_ptr<IProxy> RemoveProxy(const std::string& proxyName) override;
    bool HasProxy(const std::string& proxyName) const override;
    // A second mediator under a name already taken is ignored.
    void RegisterMediator(std::shared_ptr<IMediator> mediator) override;
    std::shared_ptr<IMediator> RetrieveMediator(const std::string& mediatorName) const override;
    std::shared_ptr<IMediator> RemoveMediator(const std::string& mediatorName) override;
    bool HasMediator(const std::string& mediatorName) const override;

    void SendNotification(const std::string& name, NotificationValue body = {}) override;
    void SendNotification(const std::string& name, std::vector<NotificationValue> param) override;
    void NotifyObservers(INotification& notification) override;

protected:
    Controller* m_controller = nullptr;
    Model* m_model = nullptr;
    View* m_view = nullptr;
};

}  // namespace GF::MVC
