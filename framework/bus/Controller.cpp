/*
 * Ties notification names to command factories. RegisterCommand hangs an observer on the view for
 * a new name, so a notification of that name comes back through ExecuteCommand, which makes a
 * command and runs it. The observer's context is this controller, and RemoveCommand hands the view
 * that same pointer to find it again.
 */
#include "framework/bus/Controller.h"

#include "framework/bus/Observer.h"
#include "framework/bus/View.h"

#include <memory>
#include <stdexcept>

namespace GF::MVC {

namespace {
Controller* s_instance = nullptr;
std::unique_ptr<Controller> s_owned;
}  // namespace

Controller::Controller()
{
    if (s_instance) throw std::runtime_error(Singleton_MSG);
    s_instance = this;
    InitializeController();
}

Controller::~Controller()
{
    // The test matters for a directly constructed controller that outlives ResetForTests: by then
    // s_instance may point to a newer one, which must stay registered.
    if (s_instance == this) s_instance = nullptr;
}

Controller* Controller::getInstance()
{
    if (!s_instance) s_owned.reset(new Controller());
    return s_instance;
}

void Controller::ResetForTests()
{
    s_owned.reset();
    s_instance = nullptr;
}

void Controller::InitializeController() { m_view = View::getInstance(); }

void Controller::ExecuteCommand(INotification& notification)
{
    auto it = m_commandMap.find(notification.Name());
    if (it == m_commandMap.end() || !it->second) return;
    // Copied: the command may replace or remove its own registration.
    CommandFactory factory = it->second;
    if (std::unique_ptr<ICommand> command = factory()) command->Execute(notification);
}

void Controller::RegisterCommand(const std::string& notificationName, CommandFactory factory)
{
    // Registering a name again just swaps the factory, so one notification still runs one command.
    if (!m_commandMap.contains(notificationName)) {
        m_view->RegisterObserver(notificationName,
                                 std::make_shared<Observer>(
                                     [this](INotification& notification) { ExecuteCommand(notification); }, this));
    }
    m_commandMap[notificationName] = std::move(factory);
}

void Controller::RemoveCommand(const std::string& notificationName)
{
    if (m_commandMap.erase(notificationName) > 0) m_view->RemoveObserver(notificationName, this);
}

bool Controller::HasCommand(const std::string& notificationName) const
{
    return m_commandMap.contains(notificationName);
}

}  // namespace GF::MVC
