/*
 * Builds a proxy under the default or a given name, taking over the data passed in.
 */
#include "framework/bus/Proxy.h"

namespace GF::MVC {

Proxy::Proxy() : m_proxyName(NAME) {}

Proxy::Proxy(std::string proxyName, std::any data)
    : m_proxyName(proxyName.empty() ? std::string(NAME) : std::move(proxyName)), m_data(std::move(data))
{
}

}  // namespace GF::MVC
