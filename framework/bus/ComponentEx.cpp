/*
 * Connects a behaviour to the message bus through a mediator registered with the Facade. The
 * mediator passes interests and notifications on to its owner, and answers with nothing once the
 * owner is gone. Waking and reuse from a pool register one; destruction and release to the pool
 * remove it.
 */
#include "framework/bus/ComponentEx.h"

#include "framework/bus/Facade.h"

namespace GF::MVC {

ComponentEx::KMediator::KMediator(std::string mediatorName, ComponentEx* owner)
    : Mediator(std::move(mediatorName), owner), m_owner(owner)
{
}

std::vector<std::string> ComponentEx::KMediator::ListNotificationInterests()
{
    ComponentEx* owner = m_owner.get();
    return owner ? owner->ListNotificationInterests() : std::vector<std::string>{};
}

void ComponentEx::KMediator::HandleNotification(INotification& notification)
{
    if (ComponentEx* owner = m_owner.get()) owner->HandleNotification(notification);
}

Facade& ComponentEx::facade() { return *Facade::getInstance(); }

void ComponentEx::SendNotification(const std::string& name, NotificationValue body)
{
    facade().SendNotification(name, std::move(body));
}

void ComponentEx::SendNotification(const std::string& name, std::vector<NotificationValue> param)
{
    facade().SendNotification(name, std::move(param));
}

const std::string& ComponentEx::MediatorName() const
{
    static const std::string none;
    return _mediator_ ? _mediator_->MediatorName() : none;
}

void ComponentEx::awake()
{
    MakeMediator();
    // Matches the number in the mediator's name: with the counter at 41 before waking, both become
    // 42.
    m_ID = g_MediatorCount;
}

void ComponentEx::onDestroy() { RemoveMediator(); }

void ComponentEx::OnPoolableAllocated(bool isReuse)
{
    // On first allocation the mediator is left to awake; a reused object lost its own when it was
    // released.
    if (isReuse) MakeMediator();
}

void ComponentEx::OnPoolableReleased()
{
    stopAllRoutines();
    RemoveMediator();
}

void ComponentEx::MakeMediator()
{
    // Drops any earlier registration first, so a behaviour never holds two and hears each message
    // once.
    RemoveMediator();
    ++g_MediatorCount;
    auto mediator = std::make_shared<KMediator>(std::to_string(g_MediatorCount), this);
    facade().RegisterMediator(mediator);
    _mediator_ = std::move(mediator);
}

void ComponentEx::RemoveMediator()
{
    // The member is emptied before the bus is called, so a nested call finds nothing left to
    // remove.
    std::shared_ptr<KMediator> mediator = std::move(_mediator_);
    _mediator_.reset();
    if (!mediator) return;
    // Only our own: after a bus reset another behaviour may hold the same name.
    Facade& bus = facade();
    if (bus.RetrieveMediator(mediator->MediatorName()) == mediator) bus.RemoveMediator(mediator->MediatorName());
}

}  // namespace GF::MVC
