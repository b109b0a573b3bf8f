#pragma once

#include "engine/core/Operation.h"
#include "engine/core/PersistentCall.h"

#include <vector>

namespace engine {

// The handlers a widget's event runs that were bound in its template (a button's
// "onClick"), read and written as a field. Handlers added in code live in UiEvent instead.
class PersistentCallList {
public:
    // `eventValue` is what the event itself carries (a toggle's new value: Bool); an
    // operation taking that kind with no fixed argument receives it.
    explicit PersistentCallList(ArgumentKind eventValue = ArgumentKind::None) : m_eventValue(eventValue) {}

    ArgumentKind eventValue() const { return m_eventValue; }
    std::vector<PersistentCall>& calls() { return m_calls; }
    const std::vector<PersistentCall>& calls() const { return m_calls; }
    bool empty() const { return m_calls.empty(); }

    // Runs the calls in order; one whose target is gone is skipped.
    void invoke() const { run(CallArgument{}); }
    void invoke(bool value) const { run(CallArgument{value}); }

private:
    void run(const CallArgument& eventValue) const;

    ArgumentKind m_eventValue;
    std::vector<PersistentCall> m_calls;
};

}  // namespace engine
