/*
 * A command that can send notifications and does nothing until Execute is overridden.
 */
#pragma once

#include "framework/bus/ICommand.h"
#include "framework/bus/Notifier.h"

namespace GF::MVC {

class SimpleCommand : public Notifier, public ICommand {
public:
    void Execute(INotification&) override {}
};

}  // namespace GF::MVC
