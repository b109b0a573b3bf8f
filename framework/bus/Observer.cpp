/*
 * Runs the stored callback when notified; an observer whose callback is empty does nothing and
 * raises no error.
 */
#include "framework/bus/Observer.h"

namespace GF::MVC {

Observer::Observer(NotifyMethod notifyMethod, const void* notifyContext)
    : m_notifyMethod(std::move(notifyMethod)), m_notifyContext(notifyContext)
{
}

void Observer::NotifyObserver(INotification& notification)
{
    if (m_notifyMethod) m_notifyMethod(notification);
}

}  // namespace GF::MVC
