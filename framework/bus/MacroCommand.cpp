/*
 * Works through a queue of command factories, making each command just before it runs. Execute
 * empties the queue and the initialize hook runs once per object, so a second Execute repeats
 * nothing.
 */
#include "framework/bus/MacroCommand.h"

namespace GF::MVC {

void MacroCommand::AddSubCommand(CommandFactory factory) { m_subCommands.push_back(std::move(factory)); }

void MacroCommand::Execute(INotification& notification)
{
    if (!m_initialized) {
        m_initialized = true;
        InitializeMacroCommand();
    }
    while (!m_subCommands.empty()) {
        CommandFactory factory = m_subCommands.front();
        if (factory) {
            if (std::unique_ptr<ICommand> command = factory()) command->Execute(notification);
        }
        m_subCommands.pop_front();
    }
}

}  // namespace GF::MVC
