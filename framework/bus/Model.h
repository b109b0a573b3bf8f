#pragma once

#include "framework/bus/IModel.h"

#include <string>
#include <unordered_map>

namespace GF::MVC {

// Proxies by name.
class Model : public IModel {
public:
    static constexpr const char* Singleton_MSG = "Model Singleton already constructed!";

    // Throws std::runtime_error(Singleton_MSG) when a model exists already.
    Model();
    ~Model() override;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    static Model* getInstance();
    static void ResetForTests();

    virtual void InitializeModel() {}
    // Replaces a proxy of the same name.
    void RegisterProxy(std::shared_ptr<IProxy> proxy) override;
    std::shared_ptr<IProxy> RetrieveProxy(const std::string& proxyName) const override;
    std::shared_ptr<IProxy> RemoveProxy(const std::string& proxyName) override;
    bool HasProxy(const std::string& proxyName) const override;

private:
    std::unordered_map<std::string, std::shared_ptr<IProxy>> m_proxyMap;
};

}  // namespace GF::MVC
