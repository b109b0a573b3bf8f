/*
 * A named holder of one value that can also send notifications, with empty register and remove
 * hooks for subclasses to override.
 */
#pragma once

#include "framework/bus/IProxy.h"
#include "framework/bus/Notifier.h"

namespace GF::MVC {

class Proxy : public Notifier, public IProxy {
public:
    static constexpr const char* NAME = "Proxy";

    Proxy();
    // An empty name stands for "no name" and becomes NAME.
    explicit Proxy(std::string proxyName, std::any data = {});

    const std::string& ProxyName() const override { return m_proxyName; }
    const std::any& Data() const override { return m_data; }
    // Replaces the value silently; listeners learn of the change only if a notification is sent
    // separately.
    void SetData(std::any data) override { m_data = std::move(data); }
    void OnRegister() override {}
    void OnRemove() override {}

protected:
    std::string m_proxyName;
    std::any m_data;
};

}  // namespace GF::MVC
