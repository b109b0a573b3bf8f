/*
 * Contract of a named holder of data of any type, told when it is registered or removed.
 */
#pragma once

#include <any>
#include <string>

namespace GF::MVC {

class IProxy {
public:
    virtual ~IProxy() = default;

    virtual const std::string& ProxyName() const = 0;
    virtual const std::any& Data() const = 0;
    virtual void SetData(std::any data) = 0;
    virtual void OnRegister() = 0;
    virtual void OnRemove() = 0;
};

}  // namespace GF::MVC
