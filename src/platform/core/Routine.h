#pragma once
#include <cstdint>
#include <exception>
#include <functional>

#include "platform/core/Portable.h"

namespace ql {

/// Awaitables for routines (see Routine).
struct WaitSeconds {
    float seconds;
};
/// Like WaitSeconds but in real (unscaled) time: goes on while the time scale is 0.
struct WaitSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct NextPhysicsStep {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

/// What a suspended routine waits for; kept by the scheduler.
struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, Frame, PhysicsStep, EndOfFrame, Until } kind = Kind::None;
    double until = 0.0;
    uint64_t frame = 0;
    uint64_t step = 0;
    std::function<bool()> condition;
};

/// A routine: a C++20 coroutine owned by a behaviour. Start one with Behaviour::StartRoutine;
/// inside, `co_await ql::WaitSeconds{1.5f}`, `co_await ql::NextFrame{}`,
/// `co_await ql::NextPhysicsStep{}`, `co_await ql::EndOfFrame{}` or `co_await ql::WaitUntil{fn}`.
/// It runs synchronously until its first wait, dies with its owner and stops when the owner's
/// object is deactivated. Exceptions escaping a routine are logged and end it.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::exception_ptr error;

        template <class W>
        struct Awaiter {
            promise_type& p;
            RoutineWait w;
            bool await_ready() const noexcept { return false; }
            void await_suspend(co::coroutine_handle<>) noexcept { p.wait = std::move(w); }
            void await_resume() const noexcept {}
        };
        Awaiter<WaitSeconds> await_transform(WaitSeconds w);
        Awaiter<WaitSecondsRealtime> await_transform(WaitSecondsRealtime w);
        Awaiter<NextFrame> await_transform(NextFrame);
        Awaiter<NextPhysicsStep> await_transform(NextPhysicsStep);
        Awaiter<EndOfFrame> await_transform(EndOfFrame);
        Awaiter<WaitUntil> await_transform(WaitUntil w);
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    /// Gives up ownership of the coroutine frame (to the scheduler).
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_{};
};

/// Identifies a running routine so it can be stopped; 0 is "none".
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

}  // namespace ql
