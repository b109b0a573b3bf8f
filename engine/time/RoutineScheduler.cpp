/*
 * Keeps coroutine records in start order and resumes those whose wait is over, phase by phase.
 * start runs a routine to its first wait; park or awaitRoutine then notes what it waits for, and
 * later passes ask isDue and resume it until end destroys the coroutine frame and wakes its
 * waiters. Ended records stay in m_routines until the outermost pass is over, because passes walk
 * that list by index and m_byOwner points at the same records.
 */
#include "engine/time/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <typeinfo>

namespace engine {
namespace {

// Frame steps are floats summed in double; a 0.1 s wait at 30 fps must end on the third frame.
constexpr double kTimeTolerance = 1e-6;

std::string describe(const RoutineState& s)
{
    std::string where = "a destroyed behaviour";
    if (const Behaviour* b = s.owner.get()) where = typeName(typeid(*b)) + " on '" + b->gameObject().path() + "'";
    return "routine '" + s.name + "' of " + where;
}

void logFailure(const RoutineState& s, const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::error(describe(s) + " failed: " + e.what());
    } catch (...) {
        Log::error(describe(s) + " failed");
    }
}

bool ownerRunnable(const RoutineState& s)
{
    const Behaviour* b = s.owner.get();
    return b && b->gameObject().activeInHierarchy();
}

}  // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::RoutineScheduler(const Time& time) : m_time(&time) {}

RoutineScheduler::~RoutineScheduler()
{
    // Set first, because frame destructors may call start, which then refuses.
    m_shuttingDown = true;
    auto all = std::move(m_routines);
    m_routines.clear();
    m_byOwner.clear();
    // Every record is marked before any frame is destroyed, so a destructor that stops another
    // routine finds it finished and does not destroy its frame a second time.
    for (auto& s : all) s->finished = true;
    for (auto& s : all)
        if (auto root = std::exchange(s->root, {})) root.destroy();
}

const Time& RoutineScheduler::clock() const { return m_time ? *m_time : Engine::current().time(); }

RoutineHandle RoutineScheduler::start(Behaviour& owner, Routine routine, std::string name)
{
    if (!routine || m_shuttingDown) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::warning("routine '" + name + "' not started: '" + owner.gameObject().path() + "' is inactive");
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->scheduler = this;
    s->id = ++m_nextId;
    s->owner = Ref<Behaviour>(owner);
    s->ownerKey = s->owner.key();
    s->name = std::move(name);
    s->root = routine.release();
    s->leaf = s->root;
    // Awaiters find the record through the promise, so this must be set before the first resume.
    s->root.promise().state = s.get();
    m_routines.push_back(s);
    m_byOwner[s->ownerKey].push_back(s.get());
    resume(*s);
    return RoutineHandle(s);
}

void RoutineScheduler::stop(const RoutineHandle& handle)
{
    auto s = handle.m_state.lock();
    if (s && s->scheduler == this) stopState(*s);
}

void RoutineScheduler::stop(const Behaviour& owner, std::string_view name)
{
    auto it = m_byOwner.find(Ref<const Behaviour>(owner).key());
    if (it == m_byOwner.end()) return;
    const auto owned = it->second;  // stopping edits the list
    for (RoutineState* s : owned)
        if (s->name == name) stopState(*s);
}

void RoutineScheduler::stopAll(const Behaviour& owner)
{
    // Detaching the owner's list first lets end call unindex during the loop without touching the
    // list being walked. A running routine leaves the index here too, though its frame lives until
    // it suspends.
    auto node = m_byOwner.extract(Ref<const Behaviour>(owner).key());
    if (node.empty()) return;
    for (RoutineState* s : node.mapped()) stopState(*s);
}

void RoutineScheduler::cancelOwnedBy(Behaviour& owner) { stopAll(owner); }

bool RoutineScheduler::isRunning(const Behaviour& owner, std::string_view name) const
{
    auto it = m_byOwner.find(Ref<const Behaviour>(owner).key());
    if (it == m_byOwner.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const RoutineState* s) { return !s->finished && !s->stopped && s->name == name; });
}

std::size_t RoutineScheduler::runningCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const auto& s) { return !s->finished && !s->stopped; }));
}

void RoutineScheduler::resumeFixedStep() { runPass(Phase::FixedStep); }

void RoutineScheduler::resumeFrame() { runPass(Phase::Frame); }

void RoutineScheduler::resumeEndOfFrame() { runPass(Phase::EndOfFrame); }

void RoutineScheduler::park(RoutineState& s, std::coroutine_handle<> leaf, Waiting waiting, float seconds,
                            std::function<bool()> condition)
{
    s.leaf = leaf;
    if (s.stopped || s.finished) return;
    const Time& t = clock();
    s.waiting = waiting;
    s.frame = t.frameCount();
    // Zero, negative and NaN seconds all become 0, which still waits for a later frame, as isDue
    // rejects the frame the wait began in.
    const double wait = seconds > 0.f ? seconds : 0.0;
    switch (waiting) {
    case Waiting::GameSeconds:
        s.due = t.time() + wait;
        break;
    case Waiting::RealSeconds:
        s.due = t.unscaledTime() + wait;
        break;
    case Waiting::Until:
        s.until = std::move(condition);
        break;
    // In frame 7, a wait set before the end-of-frame pass is due in 7; once that pass has begun,
    // it is due in 8.
    case Waiting::EndOfFrame:
        // Waiting from inside this frame's end-of-frame phase means the next frame's end.
        s.endOfFrame = m_endOfFramePassFrame == s.frame ? s.frame + 1 : s.frame;
        break;
    case Waiting::FixedStep:
        s.fixedTime = t.fixedTime();
        break;
    default:
        break;
    }
}

bool RoutineScheduler::awaitRoutine(RoutineState& waiter, std::coroutine_handle<> leaf, RoutineState& target)
{
    if (&waiter == &target) {
        Log::error(describe(waiter) + " cannot wait for itself; it goes on");
        return false;
    }
    waiter.leaf = leaf;
    // True for a stopped waiter, so that it suspends and control comes back to resume, which ends
    // it.
    if (waiter.stopped || waiter.finished) return true;
    waiter.waiting = Waiting::Routine;
    target.waiters.push_back(waiter.weak_from_this());
    return true;
}

void RoutineScheduler::runPass(Phase phase)
{
    // Nested passes raise the depth so that only the outermost one removes records; an inner
    // compact would shift the indexes of the outer loop.
    ++m_passDepth;
    if (phase == Phase::EndOfFrame) m_endOfFramePassFrame = clock().frameCount();
    // By index: routines started during the pass are appended, and wait for a later one.
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *m_routines[i];
        if (!s.finished && !s.running && isDue(s, phase)) resume(s);
    }
    if (--m_passDepth == 0) compact();
}

// Tells whether the wait is over in this phase, and ends the routine itself if an Until condition
// throws or its owner cannot run. A routine waiting for another is not polled: end of the awaited
// one wakes it. Ready is due in whichever phase comes next.
bool RoutineScheduler::isDue(RoutineState& s, Phase phase)
{
    const Time& t = clock();
    switch (s.waiting) {
    case Waiting::Nothing:
    case Waiting::Routine:
        return false;
    case Waiting::Ready:
        return true;
    case Waiting::FixedStep:
        return phase == Phase::FixedStep && s.fixedTime < t.fixedTime() - 1e-9;
    case Waiting::EndOfFrame:
        return phase == Phase::EndOfFrame && t.frameCount() >= s.endOfFrame;
    default:
        break;
    }
    // These waits need a later frame than the one they were set in, so a routine resumed in frame
    // 5 that waits again cannot go on before frame 6.
    if (phase != Phase::Frame || s.frame >= t.frameCount()) return false;
    switch (s.waiting) {
    case Waiting::GameSeconds:
        return t.time() + kTimeTolerance >= s.due;
    case Waiting::RealSeconds:
        return t.unscaledTime() + kTimeTolerance >= s.due;
    case Waiting::Until:
        // The condition may use the owner, so it is only asked while the owner can run.
        if (!ownerRunnable(s)) {
            end(s);
            return false;
        }
        try {
            return !s.until || s.until();
        } catch (...) {
            logFailure(s, std::current_exception());
            end(s);
            return false;
        }
    default:
        return true;
    }
}

void RoutineScheduler::resume(RoutineState& s)
{
    if (s.finished || s.running) return;
    if (!ownerRunnable(s)) {
        end(s);
        return;
    }
    // Cleared before the coroutine runs, because park sets the next wait from inside resume and
    // clearing later would lose it.
    s.waiting = Waiting::Nothing;
    s.until = nullptr;
    // While set, stopState only marks the routine, since destroying a coroutine that is not
    // suspended is undefined behaviour.
    s.running = true;
    s.leaf.resume();
    s.running = false;
    if (s.root.done() || s.stopped) end(s);
}

void RoutineScheduler::stopState(RoutineState& s)
{
    if (s.finished) return;
    if (s.running) {
        // It is on the call stack: its frame goes when it next suspends.
        s.stopped = true;
        return;
    }
    end(s);
}

void RoutineScheduler::end(RoutineState& s)
{
    if (s.finished) return;
    // Set before anything that can call back, so a nested end or resume on this record returns at
    // once.
    s.finished = true;
    s.waiting = Waiting::Nothing;
    s.until = nullptr;
    unindex(s);
    Routine::Handle root = std::exchange(s.root, {});
    // Read before the frame is destroyed. A routine that ended by an exception also counts as
    // completed, so its waiters go on at once; a stopped one leaves them Ready for a later check.
    const bool completed = root && root.done() && !s.stopped;
    if (root && root.done() && root.promise().error) logFailure(s, root.promise().error);
    auto waiters = std::move(s.waiters);
    s.waiters.clear();
    // Destroying the frame runs the routine's destructors, which may call back in here.
    if (root) root.destroy();
    for (auto& w : waiters) {
        auto waiter = w.lock();
        if (!waiter || waiter->finished || waiter->waiting != Waiting::Routine) continue;
        if (completed && !m_shuttingDown)
            resume(*waiter);
        else
            waiter->waiting = Waiting::Ready;
    }
}

void RoutineScheduler::unindex(RoutineState& s)
{
    auto it = m_byOwner.find(s.ownerKey);
    if (it == m_byOwner.end()) return;
    std::erase(it->second, &s);
    if (it->second.empty()) m_byOwner.erase(it);
}

void RoutineScheduler::compact()
{
    std::erase_if(m_routines, [](const auto& s) { return s->finished; });
}

}  // namespace engine
