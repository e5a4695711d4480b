/*
 * Runs each started routine in stretches from one wait to the next. Awaiting a child makes it the
 * innermost link, and its end hands control back to the caller, both through the loop of the
 * shared state. A wait leaves its kind and time in that state, and the scheduler's passes test it
 * there until the routine is due.
 */
#include "engine/routine/routine.h"

#include "engine/core/log.h"
#include "engine/routine/scheduler.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::Engine {

/// A started routine with the chain of routines that it awaits. Children are entered and left through the loop in
/// `Run`, not by nested resumption, so a long chain needs no stack and can be stopped between any two links.
struct RoutineState {
    // `root` has to be declared before `next`, which is initialised from it.
    RoutineState(const Object& ownedBy, Routine routine)
        : owner(ownedBy.GetLifetime()), root(std::move(routine)), next(root->_promise) {
        next->state = this;
    }

    bool IsRunning() const { return !stopped && owner.IsAlive(); }

    void Run() {
        executing = true;
        // A wait leaves `ready` false and ends the loop. Entering a child or returning to a caller
        // sets it, and the loop goes on with the new `next`.
        for (ready = true; ready && IsRunning();) {
            ready = false;
            next->self.resume();
        }
        executing = false;

        // Copied out first, as Stop destroys the frame that holds it. Only the root's error is
        // left for here; a child's is thrown into the routine that awaits it.
        const std::exception_ptr error = root->_promise->error;
        if (!IsRunning() || root->_promise->self.done())
            Stop();
        if (error)
            Guarded([&] { std::rethrow_exception(error); });
    }

    // A frame must not be destroyed while it runs, so a stop from inside only leaves a mark, and
    // whoever set `executing` calls this again. The exchange empties `root` before the frame's
    // locals are destroyed, so a Stop from their destructors finds nothing left to do.
    void Stop() {
        stopped = true;
        if (!executing)
            std::exchange(root, std::nullopt);
    }

    Lifetime owner;
    std::optional<Routine> root;
    /// The innermost routine of the chain.
    Detail::PromiseBase* next;
    Wait wait;
    double resumeAt = 0;
    std::int64_t waitingSince = 0;
    bool ready = false;
    bool executing = false;
    bool stopped = false;
};

namespace {

/// Sixty steps of a sixtieth must make a second.
constexpr double timeTolerance = 1e-6;

bool IsDueAfterUpdate(const RoutineState& state) {
    // A wait lasts into the next frame at least, even one of zero seconds.
    if (state.waitingSince == Time::Frame())
        return false;
    switch (state.wait.kind) {
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::Seconds: return Time::Now() + timeTolerance >= state.resumeAt;
    case Wait::Kind::RealSeconds: return Time::UnscaledNow() + timeTolerance >= state.resumeAt;
    case Wait::Kind::Condition: return state.wait.condition(state.wait.closure);
    default: return false;
    }
}

} // namespace

void Detail::PromiseBase::EnterFrom(PromiseBase& parent) {
    caller = &parent;
    state = parent.state;
    state->next = this;
    state->ready = true;
}

// The root has no caller, so `ready` stays false and the loop in Run ends.
void Detail::PromiseBase::ReturnToCaller() noexcept {
    state->next = caller;
    state->ready = caller != nullptr;
}

void Wait::Suspend(Detail::PromiseBase& promise) const {
    RoutineState& state = *promise.state;
    state.wait = *this;
    state.waitingSince = Time::Frame();
    state.resumeAt = (kind == Kind::RealSeconds ? Time::UnscaledNow() : Time::Now()) + seconds;
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineState> state = _state.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RoutineState> state = _state.lock())
        state->Stop();
}

RoutineHandle StartRoutine(const Object& owner, Routine routine) {
    return Runtime::Get<RoutineScheduler>().Start(owner, std::move(routine));
}

void StopAllRoutines(const Object& owner) {
    if (Runtime::Exists())
        Runtime::Get<RoutineScheduler>().StopAll(owner);
}

RoutineScheduler::~RoutineScheduler() {
    // By index and with the size read anew, as the destructors of a routine's locals may start
    // further routines.
    for (std::size_t i = 0; i < _routines.size(); ++i)
        _routines[i]->Stop();
}

RoutineHandle RoutineScheduler::Start(const Object& owner, Routine routine) {
    const auto state = std::allocate_shared<RoutineState>(Slabs::Allocator<RoutineState>(), owner, std::move(routine));
    // Listed before it runs, so that a StopAll from inside its first stretch finds it.
    _routines.push_back(state);
    state->Run();
    return RoutineHandle(state);
}

void RoutineScheduler::StopAll(const Object& owner) {
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i)
        if (_routines[i]->owner == owner.GetLifetime())
            _routines[i]->Stop();
}

template <class IsDue>
void RoutineScheduler::Resume(IsDue isDue) {
    // The count is taken beforehand: routines started during the pass have already run to their
    // first wait and are left for a later one.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RoutineState& state = *_routines[i];
        bool due = false;
        // A condition may stop its own routine, whose frame holds what the condition reads.
        state.executing = true;
        try {
            // A stopped routine's condition must not be called, as it may read locals of a
            // destroyed frame.
            due = state.IsRunning() && isDue(state);
        } catch (...) {
            Log::CurrentException();
            state.stopped = true;
        }
        state.executing = false;
        if (!state.IsRunning())
            state.Stop();
        else if (due)
            state.Run();
    }
    // Erased only after the loop, so that the indices hold while routines stop each other.
    std::erase_if(_routines, [](const auto& state) { return !state->root; });
}

void RoutineScheduler::ResumeAfterUpdate() {
    Resume(IsDueAfterUpdate);
}

void RoutineScheduler::ResumeAfterFixedStep() {
    // With no check of the frame, a routine that waits for one fixed step after another resumes at
    // each, even when several fall into one frame.
    Resume([](const RoutineState& state) { return state.wait.kind == Wait::Kind::FixedStep; });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    Resume([](const RoutineState& state) { return state.wait.kind == Wait::Kind::EndOfFrame; });
}

} // namespace Velkaro::Engine
