/*
 * Holds delayed actions until game time reaches them, then runs the batch that is due. update
 * moves due entries from m_pending to m_firing before running anything, so an action can schedule
 * or cancel without disturbing the loop. Cancelling therefore covers both lists: waiting entries
 * are erased, while those in the batch are only marked done.
 */
#include "engine/time/InvokeScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr double kTimeTolerance = 1e-6;

uint64_t keyOf(const Behaviour& b) { return Ref<const Behaviour>(b).key(); }

}  // namespace

void InvokeScheduler::schedule(Behaviour& owner, std::string name, double dueGameTime, std::function<void()> action)
{
    if (!action) return;
    m_pending.push_back({m_nextSeq++, keyOf(owner), Ref<Behaviour>(owner), std::move(name), dueGameTime, std::move(action)});
}

void InvokeScheduler::cancel(const Behaviour& owner, std::string_view name)
{
    const uint64_t key = keyOf(owner);
    auto match = [&](const Pending& p) { return p.ownerKey == key && p.name == name; };
    std::erase_if(m_pending, match);
    // Erasing here would shift the entries that update is walking by index.
    for (Pending& p : m_firing)
        if (match(p)) p.done = true;
}

void InvokeScheduler::cancelAll(const Behaviour& owner)
{
    const uint64_t key = keyOf(owner);
    std::erase_if(m_pending, [&](const Pending& p) { return p.ownerKey == key; });
    for (Pending& p : m_firing)
        if (p.ownerKey == key) p.done = true;
}

bool InvokeScheduler::isPending(const Behaviour& owner, std::string_view name) const
{
    const uint64_t key = keyOf(owner);
    auto match = [&](const Pending& p) { return !p.done && p.ownerKey == key && p.name == name; };
    return std::any_of(m_pending.begin(), m_pending.end(), match) || std::any_of(m_firing.begin(), m_firing.end(), match);
}

void InvokeScheduler::update(double gameTime)
{
    if (m_pending.empty()) return;
    // The tolerance lets an entry due at 2.0 fire at 1.9999995, so a rounding error in game time
    // does not cost it a frame.
    auto due = std::stable_partition(m_pending.begin(), m_pending.end(),
                                     [&](const Pending& p) { return p.due > gameTime + kTimeTolerance; });
    if (due == m_pending.end()) return;
    m_firing.assign(std::make_move_iterator(due), std::make_move_iterator(m_pending.end()));
    m_pending.erase(due, m_pending.end());
    // Entries due at the same time keep the order they were scheduled in, which the stable
    // partition preserved.
    std::stable_sort(m_firing.begin(), m_firing.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });

    // Actions may schedule (into m_pending) or cancel (marking m_firing); m_firing never grows here.
    for (std::size_t i = 0; i < m_firing.size(); ++i) {
        if (m_firing[i].done || !m_firing[i].owner.alive()) continue;
        // Marked before the call, so this entry no longer counts as pending inside its own action.
        m_firing[i].done = true;
        const std::function<void()> action = std::move(m_firing[i].action);
        try {
            action();
        } catch (const std::exception& e) {
            Log::error("invocation '" + m_firing[i].name + "' failed: " + e.what());
        }
    }
    m_firing.clear();
}

}  // namespace engine
