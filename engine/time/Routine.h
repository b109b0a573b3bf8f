#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct RoutineState;

// A timed routine: a coroutine that a behaviour runs with startRoutine(). Its body waits
// with co_await on a Wait (next frame, seconds of game or real time, a condition, the end
// of the frame, the next physics step), on a RoutineHandle (until that routine ends), or on
// another Routine (run inside this one):
//
//   Routine Car::driveOut()
//   {
//       co_await Wait::seconds(1.5f);
//       co_await Wait::until([this] { return road().canDrive(state); });
//       co_await parkAgain();   // a nested routine; stopping this one stops it too
//   }
//
// A Routine does nothing until started (the compiler warns when one is discarded unstarted).
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;    // set when the routine is started or awaited
        std::coroutine_handle<> parent;   // the routine awaiting this one, if nested
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept
        {
            struct Final {
                bool await_ready() const noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) const noexcept
                {
                    auto parent = h.promise().parent;
                    return parent ? parent : std::noop_coroutine();
                }
                void await_resume() const noexcept {}
            };
            return Final{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    explicit operator bool() const { return static_cast<bool>(m_handle); }

    // co_await child(): runs the child at once inside this routine and goes on when it ends.
    // An exception escaping the child comes out of the co_await.
    auto operator co_await() && noexcept
    {
        struct Nested {
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) const noexcept
            {
                child.promise().state = parent.promise().state;
                child.promise().parent = parent;
                return child;
            }
            void await_resume() const
            {
                if (child && child.promise().error) std::rethrow_exception(child.promise().error);
            }
        };
        return Nested{m_handle};
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Handle h) : m_handle(h) {}
    Handle release() { return std::exchange(m_handle, {}); }
    void reset()
    {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }

    Handle m_handle;
};

}  // namespace engine
