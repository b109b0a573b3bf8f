/*
 * Keeps proxies in a map by name and tells them when they enter or are removed. The map is changed
 * before OnRegister or OnRemove runs, so a proxy that queries the model from either hook sees the
 * new state.
 */
#include "framework/bus/Model.h"

#include <memory>
#include <stdexcept>

namespace GF::MVC {

namespace {
Model* s_instance = nullptr;
std::unique_ptr<Model> s_owned;
}  // namespace

Model::Model()
{
    if (s_instance) throw std::runtime_error(Singleton_MSG);
    s_instance = this;
    InitializeModel();
}

Model::~Model()
{
    if (s_instance == this) s_instance = nullptr;
}

Model* Model::getInstance()
{
    if (!s_instance) s_owned.reset(new Model());
    return s_instance;
}

void Model::ResetForTests()
{
    s_owned.reset();
    s_instance = nullptr;
}

void Model::RegisterProxy(std::shared_ptr<IProxy> proxy)
{
    if (!proxy) return;
    // A proxy replaced here simply leaves the map; OnRemove is called from RemoveProxy.
    m_proxyMap[proxy->ProxyName()] = proxy;
    proxy->OnRegister();
}

std::shared_ptr<IProxy> Model::RetrieveProxy(const std::string& proxyName) const
{
    auto it = m_proxyMap.find(proxyName);
    return it == m_proxyMap.end() ? nullptr : it->second;
}

std::shared_ptr<IProxy> Model::RemoveProxy(const std::string& proxyName)
{
    auto it = m_proxyMap.find(proxyName);
    if (it == m_proxyMap.end()) return nullptr;
    // Moved out before the erase, so the proxy is still alive for OnRemove and for the caller.
    std::shared_ptr<IProxy> proxy = std::move(it->second);
    m_proxyMap.erase(it);
    proxy->OnRemove();
    return proxy;
}

bool Model::HasProxy(const std::string& proxyName) const { return m_proxyMap.contains(proxyName); }

}  // namespace GF::MVC
