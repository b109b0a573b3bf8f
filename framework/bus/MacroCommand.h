#pragma once

#include "framework/bus/ICommand.h"
#include "framework/bus/Notifier.h"

#include <deque>

namespace GF::MVC {

// Runs its subcommands once each, in the order they were added.
class MacroCommand : public Notifier, public ICommand {
public:
    void Execute(INotification& notification) override;

protected:
    // Subclasses add their subcommands here; Execute calls it first.
    virtual void InitializeMacroCommand() {}
    void AddSubCommand(CommandFactory factory);

private:
    std::deque<CommandFactory> m_subCommands;
    bool m_initialized = false;
};

}  // namespace GF::MVC
