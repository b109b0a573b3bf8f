/*
 * Contract of a registry that shares ownership of proxies filed under their own names.
 */
#pragma once

#include "framework/bus/IProxy.h"

#include <memory>
#include <string>

namespace GF::MVC {

class IModel {
public:
    virtual ~IModel() = default;

    virtual void RegisterProxy(std::shared_ptr<IProxy> proxy) = 0;
    virtual std::shared_ptr<IProxy> RetrieveProxy(const std::string& proxyName) const = 0;
    // Model returns null, and calls no hook, when the name is unknown.
    virtual std::shared_ptr<IProxy> RemoveProxy(const std::string& proxyName) = 0;
    virtual bool HasProxy(const std::string& proxyName) const = 0;
};

}  // namespace GF::MVC
