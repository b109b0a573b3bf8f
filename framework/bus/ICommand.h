#pragma once

#include "framework/bus/INotification.h"

#include <functional>
#include <memory>

namespace GF::MVC {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(INotification& notification) = 0;
};

// Makes a fresh command for each notification it handles.
using CommandFactory = std::function<std::unique_ptr<ICommand>()>;

}  // namespace GF::MVC
