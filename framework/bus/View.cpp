/*
 * Keeps the single view and routes notifications by name to the observers registered for them. A
 * mediator is stored under its name and gets one shared observer, entered under each name it
 * listed as an interest; a notification then reaches its handler through that observer. Removal
 * undoes this with the mediator's address as the key.
 */
#include "framework/bus/View.h"

#include "framework/bus/Observer.h"

#include <stdexcept>

namespace GF::MVC {

namespace {
View* s_instance = nullptr;
std::unique_ptr<View> s_owned;
}  // namespace

View::View()
{
    if (s_instance) throw std::runtime_error(Singleton_MSG);
    s_instance = this;
    InitializeView();
}

View::~View()
{
    // After a reset, a view built outside getInstance may die later than its successor was made;
    // the check keeps it from clearing that one.
    if (s_instance == this) s_instance = nullptr;
}

View* View::getInstance()
{
    // The constructor sets s_instance itself; s_owned only holds ownership. A view constructed
    // directly is returned here but not owned.
    if (!s_instance) s_owned.reset(new View());
    return s_instance;
}

void View::ResetForTests()
{
    if (s_owned) {
        s_owned.reset();
    }
    s_instance = nullptr;
}

void View::RegisterObserver(const std::string& notificationName, std::shared_ptr<IObserver> observer)
{
    m_observerMap[notificationName].push_back(std::move(observer));
}

void View::NotifyObservers(INotification& notification)
{
    auto it = m_observerMap.find(notification.Name());
    if (it == m_observerMap.end()) return;
    // A copy: listeners added or removed by a handler do not change this delivery.
    const std::vector<std::shared_ptr<IObserver>> observers = it->second;
    for (const auto& observer : observers) observer->NotifyObserver(notification);
}

void View::RemoveObserver(const std::string& notificationName, const void* notifyContext)
{
    auto it = m_observerMap.find(notificationName);
    if (it == m_observerMap.end()) return;
    auto& observers = it->second;
    for (auto o = observers.begin(); o != observers.end(); ++o) {
        if ((*o)->CompareNotifyContext(notifyContext)) {
            observers.erase(o);
            // One entry goes per call. A mediator listing a name twice is entered twice, and its
            // stored interests then remove it twice.
            break;
        }
    }
    if (observers.empty()) m_observerMap.erase(it);
}

void View::RegisterMediator(std::shared_ptr<IMediator> mediator)
{
    if (!mediator) return;
    const std::string name = mediator->MediatorName();
    if (m_mediatorMap.contains(name)) return;
    Registered& entry = m_mediatorMap[name];
    entry.mediator = mediator;
    entry.interests = mediator->ListNotificationInterests();
    if (!entry.interests.empty()) {
        // The callback shares ownership of the mediator, so a delivery already under way can still
        // call it after its removal.
        auto observer = std::make_shared<Observer>(
            [mediator](INotification& notification) { mediator->HandleNotification(notification); }, mediator.get());
        for (const auto& interest : entry.interests) RegisterObserver(interest, observer);
    }
    // Runs last, so the mediator can already be retrieved and receives what it sends from here.
    mediator->OnRegister();
}

std::shared_ptr<IMediator> View::RetrieveMediator(const std::string& mediatorName) const
{
    auto it = m_mediatorMap.find(mediatorName);
    return it == m_mediatorMap.end() ? nullptr : it->second.mediator;
}

std::shared_ptr<IMediator> View::RemoveMediator(const std::string& mediatorName)
{
    auto it = m_mediatorMap.find(mediatorName);
    if (it == m_mediatorMap.end()) return nullptr;
    // Moved out before the erase destroys it. By the time OnRemove runs, the name is free and the
    // observers are gone.
    Registered entry = std::move(it->second);
    m_mediatorMap.erase(it);
    for (const auto& interest : entry.interests) RemoveObserver(interest, entry.mediator.get());
    entry.mediator->OnRemove();
    return entry.mediator;
}

bool View::HasMediator(const std::string& mediatorName) const { return m_mediatorMap.contains(mediatorName); }

}  // namespace GF::MVC
