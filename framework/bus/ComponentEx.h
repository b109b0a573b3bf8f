#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/INotificationHandler.h"
#include "framework/bus/Mediator.h"
#include "framework/bus/NotificationValue.h"

#include <memory>
#include <string>
#include <vector>

namespace GF::MVC {

class Facade;

// Base behaviour of everything on the bus. On waking it registers a mediator named by a
// run-wide counter ("1", "2", ...) that forwards to this behaviour; the interests are read
// then, once. Destruction removes it again.
class ComponentEx : public engine::Behaviour, public INotificationHandler {
public:
    // Mediators ever made by bus-aware behaviours; never decreases in play.
    static inline int g_MediatorCount = 0;

    class KMediator final : public Mediator {
    public:
        KMediator(std::string mediatorName, ComponentEx* owner);

        std::vector<std::string> ListNotificationInterests() override;
        // Does nothing once the owner is gone.
        void HandleNotification(INotification& notification) override;

    private:
        engine::Ref<ComponentEx> m_owner;
    };

    static Facade& facade();

    std::vector<std::string> ListNotificationInterests() override { return {}; }
    void HandleNotification(INotification&) override {}
    void SendNotification(const std::string& name, NotificationValue body = {});
    void SendNotification(const std::string& name, std::vector<NotificationValue> param);
    virtual void Init() {}

    // The mediator number; 0 before waking.
    int ID() const { return m_ID; }
    // Empty while no mediator is registered.
    const std::string& MediatorName() const;

    // Pooled objects: a reused one gets a fresh mediator; a released one leaves the bus.
    virtual void OnPoolableAllocated(bool isReuse);
    virtual void OnPoolableReleased();

protected:
    // A subclass that overrides awake() calls ComponentEx::awake() first.
    void awake() override;
    // Subclasses call ComponentEx::onDestroy() too.
    void onDestroy() override;

private:
    void MakeMediator();
    void RemoveMediator();

    int m_ID = 0;
    std::shared_ptr<KMediator> _mediator_;
};

}  // namespace GF::MVC
