#pragma once

#include "engine/core/Ref.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/Notifier.h"

namespace GF::MVC {

class Mediator : public Notifier, public IMediator {
public:
    static constexpr const char* NAME = "Mediator";

    Mediator();
    // An empty name stands for "no name" and becomes NAME.
    explicit Mediator(std::string mediatorName, engine::Object* viewComponent = nullptr);

    const std::string& MediatorName() const override { return m_mediatorName; }
    // Held weakly: null once the object is destroyed.
    engine::Object* ViewComponent() const override { return m_viewComponent.get(); }
    void SetViewComponent(engine::Object* viewComponent) override { m_viewComponent = viewComponent; }
    std::vector<std::string> ListNotificationInterests() override { return {}; }
    void HandleNotification(INotification&) override {}
    void OnRegister() override {}
    void OnRemove() override {}

protected:
    std::string m_mediatorName;
    engine::Ref<engine::Object> m_viewComponent;
};

}  // namespace GF::MVC
