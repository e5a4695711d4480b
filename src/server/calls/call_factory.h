#pragma once

#include "engine/container/container.h"
#include "server/calls/call_base.h"

#include <typeindex>
#include <unordered_map>

namespace Velkaro::Core {

class ICallCreator {
public:
    virtual ~ICallCreator() = default;
    virtual std::shared_ptr<CallBase> CreateCall() = 0;
};

/// Makes injected call objects by class: `_callFactory->Create<CallEcho>()`.
class CallFactory {
public:
    /// Null, after an error in the log, when no installer has bound the class.
    template <class T>
    std::shared_ptr<T> Create() {
        const std::shared_ptr<CallBase> call = Create(typeid(T));
        return call ? std::shared_ptr<T>(call, &call->As<T>()) : nullptr;
    }

    /// The registration ends with the creator, so a scene that is loaded again overwrites nothing.
    void Add(const std::type_info& type, Ref<ICallCreator> creator, bool ignoreOverwrite);

private:
    std::shared_ptr<CallBase> Create(const std::type_info& type);

    std::unordered_map<std::type_index, Ref<ICallCreator>> _factories;
};

/// A creator that registers itself once it is injected.
class CallCreatorBase : public Object, public ICallCreator {
public:
    static void Describe(Type<CallCreatorBase>& type);

protected:
    CallCreatorBase(const std::type_info& type, bool ignoreOverwrite)
        : _type(type), _ignoreOverwrite(ignoreOverwrite) {}

    Injected<Container> _container;

private:
    void OnInject();

    const std::type_info& _type;
    bool _ignoreOverwrite;
    Injected<CallFactory> _callFactory;
};

template <class T>
class CallCreator : public CallCreatorBase {
public:
    CallCreator() : CallCreatorBase(typeid(T), false) {}
    std::shared_ptr<CallBase> CreateCall() override { return _container->Create<T>(); }
};

/// Lets a game put a subclass in the place of a framework call: `Bind<CallFactoryOverwrite<Old, New>>().Eager()`.
template <class Replaced, std::derived_from<Replaced> Replacement>
class CallFactoryOverwrite : public CallCreatorBase {
public:
    CallFactoryOverwrite() : CallCreatorBase(typeid(Replaced), true) {}
    std::shared_ptr<CallBase> CreateCall() override { return _container->Create<Replacement>(); }
};

/// For installers: makes these call classes known to `CallFactory` when the container starts.
template <class... Calls>
void BindCalls(Container& container) {
    (container.Bind<CallCreator<Calls>>().Eager(), ...);
}

} // namespace Velkaro::Core
