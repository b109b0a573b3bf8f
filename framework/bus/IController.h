/*
 * Contract for mapping notification names to command factories and running the match. Controller
 * keeps one factory per name, so a later registration replaces the earlier.
 */
#pragma once

#include "framework/bus/ICommand.h"

#include <string>

namespace GF::MVC {

class IController {
public:
    virtual ~IController() = default;

    virtual void ExecuteCommand(INotification& notification) = 0;
    virtual void RegisterCommand(const std::string& notificationName, CommandFactory factory) = 0;
    virtual void RemoveCommand(const std::string& notificationName) = 0;
    virtual bool HasCommand(const std::string& notificationName) const = 0;
};

}  // namespace GF::MVC
