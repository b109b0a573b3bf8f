/*
 * Forwards building calls to the shared sequence through a weak pointer; once that is gone they do
 * nothing, and chaining still works because each returns the handle.
 */
#include "engine/time/Sequence.h"

#include "engine/time/SequenceTween.h"

namespace engine {

Sequence::Sequence(const std::shared_ptr<SequenceTween>& state) : Tween(state), m_sequence(state) {}

std::shared_ptr<SequenceTween> Sequence::sequence() const { return m_sequence.lock(); }

Sequence& Sequence::append(const Tween& tween)
{
    // The bool result is dropped: a refused tween shows only in the log, and m_lastStart stays as
    // it was.
    if (auto s = sequence()) s->append(tween.lock());
    return *this;
}

Sequence& Sequence::join(const Tween& tween)
{
    if (auto s = sequence()) s->join(tween.lock());
    return *this;
}

Sequence& Sequence::insert(float at, const Tween& tween)
{
    if (auto s = sequence()) s->insert(at, tween.lock());
    return *this;
}

Sequence& Sequence::appendInterval(float seconds)
{
    if (auto s = sequence()) s->appendInterval(seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback)
{
    if (auto s = sequence()) s->appendCallback(std::move(callback));
    return *this;
}

}  // namespace engine
