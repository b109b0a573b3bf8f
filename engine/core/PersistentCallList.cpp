#include "engine/core/PersistentCallList.h"

#include "engine/core/Behaviour.h"

namespace engine {

void PersistentCallList::run(const CallArgument& eventValue) const
{
    // A call may destroy this widget at once; run from a copy.
    const std::vector<PersistentCall> calls = m_calls;
    for (const PersistentCall& c : calls) {
        Behaviour* target = c.target.get();
        if (!target || !c.bound) continue;
        const CallArgument& argument = c.passesEventValue ? eventValue : c.argument;
        if (kindOf(argument) != c.bound->argument) continue;  // checked when bound; never a bad cast
        c.bound->call(*target, argument);
    }
}

}  // namespace engine
