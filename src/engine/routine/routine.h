#pragma once

#include "engine/core/delegate.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

namespace Velkaro::Engine {

struct RoutineState;

namespace Detail {

/// What all routine promises share: the running chain that they belong to, and who awaits them.
struct PromiseBase {
    struct Finish {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { promise.ReturnToCaller(); }
        void await_resume() const noexcept {}
        PromiseBase& promise;
    };

    // A routine's frame comes from the slabs: many are started and ended each frame.
    static void* operator new(std::size_t size) { return Slabs::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { Slabs::Free(memory, size); }

    std::suspend_always initial_suspend() const noexcept { return {}; }
    Finish final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { error = std::current_exception(); }

    void EnterFrom(PromiseBase& parent);
    void ReturnToCaller() noexcept;

    std::coroutine_handle<> self;
    PromiseBase* caller = nullptr;
    RoutineState* state = nullptr;
    std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T result) { value.emplace(std::move(result)); }
    std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
};

} // namespace Detail

/// Work spread over frames. It does nothing until it is started with `StartRoutine` or awaited by another routine,
/// which then gets its result or its exception. Take parameters by value, and never make a capturing lambda a routine:
/// the routine outlives the call.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : Detail::Promise<T> {
        RoutineOf get_return_object() {
            this->self = std::coroutine_handle<promise_type>::from_promise(*this);
            return RoutineOf(this);
        }
    };

    RoutineOf(RoutineOf&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    RoutineOf& operator=(RoutineOf other) noexcept {
        std::swap(_promise, other._promise);
        return *this;
    }
    ~RoutineOf() {
        if (_promise)
            _promise->self.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent) const {
        _promise->EnterFrom(parent.promise());
    }
    T await_resume() const {
        if (_promise->error)
            std::rethrow_exception(_promise->error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*_promise->value);
    }

private:
    friend struct RoutineState;

    explicit RoutineOf(promise_type* promise) : _promise(promise) {}

    promise_type* _promise;
};

using Routine = RoutineOf<void>;

/// What a routine can `co_await`, besides another routine. A class becomes awaitable with
/// `Wait operator co_await() const { return Until([this] { return IsDone(); }); }`.
struct [[nodiscard]] Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, FixedStep, EndOfFrame, Condition };

    bool await_ready() const { return kind == Kind::Condition && condition(closure); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> routine) const {
        Suspend(routine.promise());
    }
    void await_resume() const noexcept {}
    void Suspend(Detail::PromiseBase& promise) const;

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    bool (*condition)(const void* closure) = nullptr;
    alignas(std::max_align_t) std::byte closure[48] = {};
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// Scaled time, and at least one frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
/// After layout and drawing; asked for there, the next frame's.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Tested at once, and then once a frame. Capture by reference: a routine's locals live as long as it does.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_copyable_v<Condition> && sizeof(Condition) <= sizeof(Wait::closure),
                  "Capture by reference");
    Wait wait{Wait::Kind::Condition};
    wait.condition = [](const void* closure) -> bool { return bool((*static_cast<const Condition*>(closure))()); };
    std::memcpy(wait.closure, &condition, sizeof(Condition));
    return wait;
}

/// Names a started routine. Dropping it changes nothing, and a stale one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    Wait operator co_await() const {
        return Until([this] { return !IsRunning(); });
    }

private:
    std::weak_ptr<RoutineState> _state;
};

/// Runs a routine at once, up to its first wait. It ends with its owner. A component has methods of the same names.
RoutineHandle StartRoutine(const Object& owner, Routine routine);
void StopAllRoutines(const Object& owner);

} // namespace Velkaro::Engine
