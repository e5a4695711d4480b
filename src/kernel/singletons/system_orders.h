#pragma once

#include "engine/container/injected.h"
#include "engine/core/ref.h"

#include <concepts>
#include <initializer_list>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Velkaro::Core {

/// What a game root asks of its systems, each in an order of its own.
enum class SystemCall { Initialize, Tick, FixedTick, Dispose };

/// How a root reaches one of its systems: an `Injected<T>` member of the root, or a function that returns `T&` or
/// `Ref<T>`. An optional one is passed over while there is none; any other throws then.
template <auto Way, bool Optional = false>
struct SystemReach {};

/// A system of an order.
template <auto Way>
inline constexpr SystemReach<Way> System{};
/// A system of an order that may be missing.
template <auto Way>
inline constexpr SystemReach<Way, true> SystemIfAny{};

namespace SystemOrderDetail {

template <class Handle>
struct Target {
    using Type = std::remove_reference_t<Handle>;
    static constexpr bool nullable = false;
};
template <class T>
struct Target<Injected<T>&> {
    using Type = T;
    static constexpr bool nullable = true;
};
template <class T>
struct Target<Ref<T>> {
    using Type = T;
    static constexpr bool nullable = true;
};

template <class Root, auto Way>
decltype(auto) Handle(Root& root) {
    if constexpr (std::is_member_object_pointer_v<decltype(Way)>)
        return (root.*Way);
    else
        return Way();
}

template <class Root, auto Way>
using TargetOf = Target<decltype(Handle<Root, Way>(std::declval<Root&>()))>;

} // namespace SystemOrderDetail

/// One system of an order, and the call that the order makes to it.
template <class Root, SystemCall Call>
class SystemStep {
public:
    /// Implicit, so that an order reads as the list of its systems.
    template <auto Way, bool Optional>
    constexpr SystemStep(SystemReach<Way, Optional>) : _run(&Run<Way, Optional>), _system(&SystemType<Way>) {}

    void operator()(Root& root, float deltaTime) const { _run(root, deltaTime); }
    /// The class or interface by which the root knows the system.
    const std::type_info& System() const { return _system(); }

private:
    template <auto Way, bool Optional>
    static void Run(Root& root, float deltaTime) {
        using Target = SystemOrderDetail::TargetOf<Root, Way>;
        auto&& handle = SystemOrderDetail::Handle<Root, Way>(root);
        if constexpr (Target::nullable) {
            if (Optional && !handle)
                return;
            Make(*handle, deltaTime);
        } else {
            Make(handle, deltaTime);
        }
    }

    template <class T>
    static void Make(T& system, [[maybe_unused]] float deltaTime) {
        if constexpr (Call == SystemCall::Initialize)
            system.Initialize();
        else if constexpr (Call == SystemCall::Tick)
            system.Tick(deltaTime);
        else if constexpr (Call == SystemCall::FixedTick)
            system.FixedTick(deltaTime);
        else
            system.Dispose();
    }

    template <auto Way>
    static const std::type_info& SystemType() {
        return typeid(typename SystemOrderDetail::TargetOf<Root, Way>::Type);
    }

    void (*_run)(Root&, float);
    const std::type_info& (*_system)();
};

/// The systems that a root makes one call to, first to last. A root keeps its guards around the call.
template <class Root, SystemCall Call>
class SystemOrder {
public:
    SystemOrder(std::initializer_list<SystemStep<Root, Call>> steps) : _steps(steps) {}

    void Run(Root& root, float deltaTime = 0) const {
        for (const SystemStep<Root, Call>& step : _steps)
            step(root, deltaTime);
    }

    const std::vector<SystemStep<Root, Call>>& Steps() const { return _steps; }

private:
    std::vector<SystemStep<Root, Call>> _steps;
};

/// A game root's orders, declared once: which systems it initialises, ticks each frame, ticks at each fixed step and
/// disposes, each in the order that they rely on.
template <class Root>
struct SystemOrders {
    SystemOrder<Root, SystemCall::Initialize> initialize;
    SystemOrder<Root, SystemCall::Tick> tick;
    SystemOrder<Root, SystemCall::FixedTick> fixedTick;
    SystemOrder<Root, SystemCall::Dispose> dispose;
};

} // namespace Velkaro::Core
