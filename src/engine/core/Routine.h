#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tarnhill {

/// What a suspended routine is waiting for. Await one of the functions below.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, PhysicsStep, EndOfFrame };
    Kind kind = Kind::Frame;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
/// Game time, which stands still at time scale 0. Always waits at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A procedure that runs over several frames. Hand it to `Component::StartRoutine`, or await it from another:
///
///     Routine Door::Open(float delay) {
///         co_await Seconds(delay);
///         while (!IsClear()) co_await NextFrame();
///         co_await Swing(90);
///     }
///
/// Take arguments by value and never make a capturing lambda a routine. g++ 12 destroys some temporaries of a
/// `co_await` expression twice, so build any argument that owns memory in a named local first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return !frame; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    std::coroutine_handle<promise_type> frame;
};

}  // namespace tarnhill
