#pragma once

#include "framework/bus/IController.h"

#include <string>
#include <unordered_map>

namespace GF::MVC {

class View;

// Commands by notification name; each registered name gets one observer on the view.
class Controller : public IController {
public:
    static constexpr const char* Singleton_MSG = "Controller Singleton already constructed!";

    // Throws std::runtime_error(Singleton_MSG) when a controller exists already.
    Controller();
    ~Controller() override;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    static Controller* getInstance();
    static void ResetForTests();

    virtual void InitializeController();
    void ExecuteCommand(INotification& notification) override;
    void RegisterCommand(const std::string& notificationName, CommandFactory factory) override;
    void RemoveCommand(const std::string& notificationName) override;
    bool HasCommand(const std::string& notificationName) const override;

protected:
    View* m_view = nullptr;

private:
    std::unordered_map<std::string, CommandFactory> m_commandMap;
};

}  // namespace GF::MVC
