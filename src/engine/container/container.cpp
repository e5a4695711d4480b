/*
 * Turns a request for a pointer type and id into a live service. `Find` walks from this container
 * up through its parents, and the first one with a matching binding runs `Provide`, which makes,
 * injects and keeps the service there. Injecting an object sends its own members through the same
 * path, so one request can make a whole graph. Services that the container makes or takes over
 * read as alive through its own lifetime, which `Close` ends before the destructor frees their
 * memory.
 */
#include "engine/container/container.h"

#include "engine/core/class_name.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/scratch_list.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <deque>
#include <ranges>
#include <unordered_map>

namespace Velkaro::Engine {

namespace {

/// A service's hook interface, as long as the service lives.
template <class Hook>
struct Hooked {
    Hook* hook;
    Lifetime lifetime;
};

std::string Describe(const std::type_info& pointerType, std::string_view id) {
    const std::string name = QualifiedClassName(pointerType);
    return id.empty() ? name : fmt::format("{} with the id \"{}\"", name, id);
}

// Bases come first, so a derived hook finds its base part already set up.
void RunAfterInject(Instance object) {
    for (const TypeInfo::Base& base : object.type->bases)
        RunAfterInject({base.upcast(object.address), base.type});
    if (object.type->afterInject)
        object.type->afterInject(object.address);
}

Object* ObjectOf(Instance instance) {
    return instance.type->asObject ? instance.type->asObject(instance.address) : nullptr;
}

/// One instance may stand in several bindings, and is still called once.
template <class Hook>
void AddHook(std::vector<Hooked<Hook>>& hooks, const BindingInfo& info, BindingInfo::Cast cast) {
    // A binding without this interface has no cast, and one whose service has not been made has
    // nothing to call.
    if (!cast || !info.service || !info.lifetime.IsAlive())
        return;
    auto* hook = static_cast<Hook*>(cast(info.service.get()));
    if (std::ranges::count(hooks, hook, &Hooked<Hook>::hook))
        return;
    hooks.push_back({hook, info.lifetime});
}

template <class Hook>
void CallHooks(const std::vector<Hooked<Hook>>& hooks, void (Hook::*method)(), std::size_t first = 0) {
    // By index and with the size read at each step, so a hook may lengthen the list. The lifetime
    // is checked just before the call, since an earlier hook may have ended it.
    for (std::size_t i = first; i < hooks.size(); ++i)
        if (hooks[i].lifetime.IsAlive())
            Guarded([&] { (hooks[i].hook->*method)(); });
}

} // namespace

struct Container::State {
    struct Offer {
        BindingInfo* binding;
        BindingInfo::Cast cast;
    };
    struct Owned {
        std::shared_ptr<void> memory;
        Object* object;
    };

    /// A binding is refined after it is added, so it is indexed only when something is asked for.
    const Offer* FindOffer(const std::type_info& pointerType, std::string_view id) {
        for (; indexed < bindings.size(); ++indexed)
            for (const BindingInfo::Contract& contract : bindings[indexed].contracts)
                offers[contract.pointerType->name()].push_back({&bindings[indexed], contract.cast});
        if (const auto found = offers.find(pointerType.name()); found != offers.end())
            for (const Offer& offer : std::views::reverse(found->second))
                if (offer.binding->id == id)
                    return &offer;
        return nullptr;
    }

    Ref<Container> parent;
    // A deque, since `offers` and the references from `AddBinding` point into it, and adding at
    // the end leaves them valid.
    std::deque<BindingInfo> bindings;
    /// By mangled name: the `type_info`s of one pointer type can differ where its class is incomplete.
    std::unordered_map<std::string_view, std::vector<Offer>> offers;
    // Bindings before this one are already in `offers`, so a contract added to them later is not
    // seen.
    std::size_t indexed = 0;
    // Bindings before this one have been searched for hooks.
    std::size_t hooked = 0;
    /// In the order of making.
    std::vector<Owned> owned;
    std::vector<Hooked<IInitializable>> initializables;
    std::vector<Hooked<ITickable>> tickables;
    std::unordered_map<std::string_view, Resolved> kept;
    bool disposed = false;
};

Container::Container(Container* parent) : _state(std::make_unique<State>()) {
    _state->parent = parent;
    // Bound through a `Ref`, so the container neither owns nor injects itself.
    BindInstance(Ref(this));
}

Container::~Container() {
    Dispose();
    Close();
    // The bindings share the services with `owned`. Dropping their hold first lets the loop below
    // free them one by one from the back. If A is made and its member then causes B to be made, B
    // stands after A and goes first.
    _state->bindings.clear();
    while (!_state->owned.empty())
        _state->owned.pop_back();
}

BindingInfo& Container::AddBinding() {
    return _state->bindings.emplace_back();
}

void Container::SetInstance(BindingInfo& info, std::shared_ptr<void> instance, const std::type_info& type) {
    if (!instance) {
        // The binding just added is still the last and not yet indexed, so nothing points to it.
        _state->bindings.pop_back();
        throw Error("The {} to bind is missing", QualifiedClassName(type));
    }
    info.service = std::move(instance);
    info.lifetime = GetLifetime();
}

void Container::Adopt(std::shared_ptr<Object> object) {
    // Read before the move, which leaves `object` null.
    Object* address = object.get();
    _state->owned.push_back({std::move(object), address});
}

void Container::Keep(const std::type_info& type, Resolved object) {
    _state->kept[type.name()] = std::move(object);
}

void Container::Forget(const std::type_info& type, const void* object) {
    // If A was kept and then B under the same type, forgetting A leaves B in place. A dead entry
    // gives null and may stay, as `Kept` reads it as none.
    if (const auto found = _state->kept.find(type.name()); found != _state->kept.end() && found->second.Get() == object)
        _state->kept.erase(found);
}

Resolved Container::Kept(const std::type_info& type) const {
    const auto found = _state->kept.find(type.name());
    return found != _state->kept.end() && found->second.Get() ? found->second : Resolved();
}

Container* Container::Parent() const {
    return _state->parent.Get();
}

Resolved Container::Provide(BindingInfo& info, BindingInfo::Cast cast) {
    if (info.making)
        throw Error("{} cannot be made: it needs itself", Describe(*info.contracts.front().pointerType, info.id));

    // A single service is made once and then reused, while a transient one comes through here at
    // each request.
    if (info.transient || !info.service) {
        std::shared_ptr<void> made;
        info.making = true;
        try {
            made = info.make(*this);
            // Injected while `making` is set: a transient that needs itself through a member would
            // otherwise be made without end.
            if (made && info.transient)
                Inject(info.reflect(made.get()));
        } catch (...) {
            // Cleared on failure too, or the next request would be taken for a cycle.
            info.making = false;
            throw;
        }
        info.making = false;
        if (!made)
            return {};
        // Only the asker holds it: it enters neither `owned` nor the binding.
        if (info.transient)
            return {cast(made.get()), GetLifetime(), made};

        // What its maker still holds, such as an asset, is not ours to end.
        Object* object = made.use_count() == 1 ? ObjectOf(info.reflect(made.get())) : nullptr;
        // This copy raises the use count, so the count is read before it. A null `object` tells
        // `Close` to leave the service's own lifetime alone.
        _state->owned.push_back({made, object});
        info.service = std::move(made);
        info.lifetime = GetLifetime();
    }

    // Marked first, so that a cycle finds the service while it is still being injected.
    if (!std::exchange(info.injected, true)) {
        try {
            Inject(info.reflect(info.service.get()));
        } catch (...) {
            // The service stays made, so the next request repeats only the injection.
            info.injected = false;
            throw;
        }
    }
    return info.lifetime.IsAlive() ? Resolved(cast(info.service.get()), info.lifetime) : Resolved();
}

Resolved Container::Find(const std::type_info& pointerType, std::string_view id) {
    // The nearest scope with an offer decides, even if its service turns out to be gone. `Provide`
    // runs on that scope, so a service bound in the parent gets its own members from the parent,
    // not from the child that asked.
    for (Container* scope = this; scope; scope = scope->_state->parent.Get())
        if (const State::Offer* offer = scope->_state->FindOffer(pointerType, id))
            return scope->Provide(*offer->binding, offer->cast);
    return {};
}

void* Container::FindSingle(const std::type_info& pointerType, std::string_view id, bool optional) {
    const Resolved found = Find(pointerType, id);
    // A transient object dies with `found`, so a bare pointer to it would dangle. This throws for
    // optional requests too.
    if (found.Owned())
        throw Error("{} is made anew for each request: ask with ResolveNew", Describe(pointerType, id));
    if (!found.Get() && !optional)
        throw Error("Nothing is bound as {}", Describe(pointerType, id));
    return found.Get();
}

std::shared_ptr<void> Container::FindTransient(const std::type_info& pointerType, std::string_view id) {
    const Resolved found = Find(pointerType, id);
    if (!found.Owned())
        throw Error("Nothing transient is bound as {}", Describe(pointerType, id));
    // Shares ownership of the whole object but points at the requested type, whose address may
    // differ from the object's.
    return {found.Owned(), found.Get()};
}

void Container::FillMembers(Instance object) {
    // The part changes on the way through the bases, but the asker stays the whole object's type,
    // so an error names the concrete class.
    const auto fill = [&](const auto& self, Instance part) -> void {
        for (const TypeInfo::Base& base : part.type->bases)
            self(self, {base.upcast(part.address), base.type});
        for (const InjectionInfo& injection : part.type->injections)
            injection.inject(part.address, *this, injection, *object.type);
    };
    fill(fill, object);
}

void Container::Inject(Instance object) {
    FillMembers(object);
    RunAfterInject(object);
    // A type that is no `Object` gives null here, which the cast passes on as null.
    if (auto* component = dynamic_cast<Component*>(ObjectOf(object)))
        component->OnInject();
}

void Container::InjectTree(SceneObject& root) {
    // A pooled widget is injected again at every spawn: its components are gathered into a list that keeps its room.
    ScratchList<Component*> components;
    root.ForEachComponentInChildren<Component>(Search::IncludeInactive,
                                               [&components](Component& each) { components->push_back(&each); });
    InjectComponents(*components);
}

// All are filled before any hook runs, so a hook can use its neighbours.
void Container::InjectComponents(const std::vector<Component*>& components) {
    for (Component* component : components)
        Guarded([&] { FillMembers(component->AsInstance()); });
    for (Component* component : components) {
        // The hook of an earlier component may have ended this one.
        if (!component->GetLifetime().IsAlive())
            continue;
        Guarded([&] {
            RunAfterInject(component->AsInstance());
            component->OnInject();
        });
    }
}

void Container::CreateEager() {
    // Making a service may add bindings, which breaks a deque's iterators but not `info`. Those
    // added are reached by the same loop.
    for (std::size_t i = 0; i < _state->bindings.size(); ++i) {
        BindingInfo& info = _state->bindings[i];
        if (!info.transient && (info.eager || info.initializable || info.tickable || info.disposable))
            Guarded([&] { Provide(info, info.contracts.front().cast); });
    }
}

void Container::Initialize() {
    // Comes first, because `AddHook` passes over services that are not made yet.
    CreateEager();
    // With three hooks from an earlier call, `first` is 3 and only those gathered now are
    // initialized.
    const std::size_t first = _state->initializables.size();
    for (; _state->hooked < _state->bindings.size(); ++_state->hooked) {
        const BindingInfo& info = _state->bindings[_state->hooked];
        AddHook(_state->initializables, info, info.initializable);
        AddHook(_state->tickables, info, info.tickable);
    }
    CallHooks(_state->initializables, &IInitializable::Initialize, first);
}

void Container::Tick() {
    CallHooks(_state->tickables, &ITickable::Tick);
}

void Container::Dispose() {
    // Marked before the hooks run, so the destructor's call after an earlier one does nothing.
    if (std::exchange(_state->disposed, true))
        return;
    std::vector<Hooked<IDisposable>> disposables;
    for (const BindingInfo& info : _state->bindings)
        AddHook(disposables, info, info.disposable);
    CallHooks(disposables, &IDisposable::Dispose);
}

void Container::Close() {
    // Ends the lifetime that `Provide` and `SetInstance` gave to services. The loop then ends
    // those of the owned objects themselves, for whoever watches them directly.
    EndLifetime();
    for (const State::Owned& owned : _state->owned)
        if (owned.object)
            owned.object->EndLifetime();
}

void* Resolved::Require(const std::type_info& pointerType) const {
    if (!_lifetime.IsAlive() && !Refind())
        throw Error("The {} {}", QualifiedClassName(pointerType),
                    _service ? "is gone"
                    : _find  ? "cannot be found"
                             : "has not been injected");
    return _service;
}

// Takes over the whole result, so a member filled with a transient service also keeps it alive.
void Resolved::Fill(Container& container, const std::type_info& pointerType, const InjectionInfo& info,
                    const TypeInfo& asker) {
    *this = container.Find(pointerType, info.id);
    if (!Get() && !info.optional)
        throw Error("{} asks for {}, which is not bound", asker.qualifiedName, Describe(pointerType, info.id));
}

void Resolved::FindLater(Container& container, Finder find) {
    *this = {};
    // Nothing is sought yet, so a missing object shows only when the member is used.
    _find = find;
    _container = &container;
}

bool Resolved::Refind() const {
    Container* container = _find ? _container.Get() : nullptr;
    if (!container)
        return false;
    const Resolved found = _find(*container);
    // Only the pointer and lifetime are taken, not ownership, so something else must keep the
    // object alive.
    _service = found._service;
    _lifetime = found._lifetime;
    return _lifetime.IsAlive();
}

} // namespace Velkaro::Engine
