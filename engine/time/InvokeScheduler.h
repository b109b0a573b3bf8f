#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

// A behaviour's timed invocations: an action after some seconds of game time. Unlike
// routines they keep running while the object is inactive or the behaviour disabled; they
// die with the behaviour. Due invocations run in the order they fall due (then the order
// they were made in); one made by another invocation waits for the next frame.
//
// Behaviours use Behaviour::invoke / cancelInvoke / isInvoking.
class InvokeScheduler {
public:
    void schedule(Behaviour& owner, std::string name, double dueGameTime, std::function<void()> action);
    void cancel(const Behaviour& owner, std::string_view name);
    void cancelAll(const Behaviour& owner);
    bool isPending(const Behaviour& owner, std::string_view name) const;
    std::size_t pendingCount() const { return m_pending.size(); }

    // Engine frame phase.
    void update(double gameTime);
    // The behaviour is being destroyed.
    void cancelOwnedBy(Behaviour& owner) { cancelAll(owner); }

private:
    struct Pending {
        uint64_t seq;
        uint64_t ownerKey;
        Ref<Behaviour> owner;
        std::string name;
        double due;
        std::function<void()> action;
        bool done = false;
    };

    std::vector<Pending> m_pending;  // order made
    std::vector<Pending> m_firing;   // taken out by the running update
    uint64_t m_nextSeq = 0;
};

}  // namespace engine
