/*
 * Forwards commands and their names to the controller, proxies to the model, and mediators and
 * notifications to the view. Its constructor fetches those three singletons, so the forwarding
 * methods use the pointers without a null test. Sending builds a notification on the stack and
 * passes it to the view by reference.
 */
#include "framework/bus/Facade.h"

#include "framework/bus/Controller.h"
#include "framework/bus/Model.h"
#include "framework/bus/Notification.h"
#include "framework/bus/View.h"

#include <memory>
#include <stdexcept>

namespace GF::MVC {

namespace {
// Points to the current facade however it was made; s_owned holds just one made by getInstance.
Facade* s_instance = nullptr;
std::unique_ptr<Facade> s_owned;
}  // namespace

Facade::Facade()
{
    if (s_instance) throw std::runtime_error(Singleton_MSG);
    s_instance = this;
    // Runs during construction, when virtual calls resolve to Facade's own versions, so a subclass
    // override is not reached from here.
    InitializeFacade();
}

Facade::~Facade()
{
    if (s_instance == this) s_instance = nullptr;
}

Facade* Facade::getInstance()
{
    if (!s_instance) s_owned.reset(new Facade());
    return s_instance;
}

void Facade::ResetForTests()
{
    // Goes first because its three pointers are raw and do not keep the registries alive.
    s_owned.reset();
    s_instance = nullptr;
    Controller::ResetForTests();
    Model::ResetForTests();
    View::ResetForTests();
}

void Facade::InitializeFacade()
{
    InitializeModel();
    // A newly made controller fetches the view in its own constructor, so the view is already
    // requested before InitializeView runs.
    InitializeController();
    InitializeView();
}

void Facade::InitializeController() { m_controller = Controller::getInstance(); }
void Facade::InitializeModel() { m_model = Model::getInstance(); }
void Facade::InitializeView() { m_view = View::getInstance(); }

void Facade::RegisterCommand(const std::string& notificationName, CommandFactory factory)
{
    m_controller->RegisterCommand(notificationName, std::move(factory));
}
void Facade::RemoveCommand(const std::string& notificationName) { m_controller->RemoveCommand(notificationName); }
bool Facade::HasCommand(const std::string& notificationName) const { return m_controller->HasCommand(notificationName); }

void Facade::RegisterProxy(std::shared_ptr<IProxy> proxy) { m_model->RegisterProxy(std::move(proxy)); }
std::shared_ptr<IProxy> Facade::RetrieveProxy(const std::string& proxyName) const
{
    return m_model->RetrieveProxy(proxyName);
}
std::shared_ptr<IProxy> Facade::RemoveProxy(const std::string& proxyName) { return m_model->RemoveProxy(proxyName); }
bool Facade::HasProxy(const std::string& proxyName) const { return m_model->HasProxy(proxyName); }

void Facade::RegisterMediator(std::shared_ptr<IMediator> mediator) { m_view->RegisterMediator(std::move(mediator)); }
std::shared_ptr<IMediator> Facade::RetrieveMediator(const std::string& mediatorName) const
{
    return m_view->RetrieveMediator(mediatorName);
}
std::shared_ptr<IMediator> Facade::RemoveMediator(const std::string& mediatorName)
{
    return m_view->RemoveMediator(mediatorName);
}
bool Facade::HasMediator(const std::string& mediatorName) const { return m_view->HasMediator(mediatorName); }

void Facade::SendNotification(const std::string& name, NotificationValue body)
{
    // Lives until this call returns, so an observer must copy what it wants to keep.
    Notification notification(name, std::move(body));
    NotifyObservers(notification);
}

void Facade::SendNotification(const std::string& name, std::vector<NotificationValue> param)
{
    // Fills the parameter array and leaves the body empty; listeners read Param() here.
    Notification notification(name, std::move(param));
    NotifyObservers(notification);
}

void Facade::NotifyObservers(INotification& notification) { m_view->NotifyObservers(notification); }

}  // namespace GF::MVC
