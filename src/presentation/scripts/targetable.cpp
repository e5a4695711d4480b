/*
 * Lets objects be found by a string id. A Targetable enters itself in the shared service, when
 * injected or when given a key, and others look it up with GetTarget.
 */
#include "presentation/scripts/targetable.h"

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/reflect/type.h"

namespace Velkaro::Core {

// The first holder keeps the id: a second object is only logged, and registering the same object
// again does nothing.
void TargetableService::Register(const std::string& keyId, ITargetable& targetable) {
    const ITargetable* holder = GetTarget(keyId);
    if (!holder)
        _targetables[keyId] = &targetable;
    else if (holder != &targetable)
        Log::Error("Targetable {} is trying to register the id {}, but it's already registered to {}",
                   targetable.SceneName(), keyId, holder->SceneName());
}

ITargetable* TargetableService::GetTarget(const std::string& keyId) const {
    return ValueOr(_targetables, keyId).Get();
}

void Targetable::Describe(Type<Targetable>& type) {
    type.Inject<&Targetable::_targetableService>();
    type.Field<&Targetable::_keyId>("keyId");
    type.Field<&Targetable::_autoRegister>("autoRegister");
}

void Targetable::SetKey(std::string keyId) {
    _keyId = std::move(keyId);
    Register();
}

// An empty key means the object has no id.
void Targetable::Register() {
    if (!_keyId.empty())
        _targetableService->Register(_keyId, *this);
}

void Targetable::UnRegister() {
    if (!_keyId.empty())
        _targetableService->Unregister(_keyId);
}

// Only the first injection registers, so a repeated one does not bring back an object that was
// unregistered since.
void Targetable::OnInject() {
    if (!std::exchange(_injected, true) && _autoRegister)
        Register();
}

void ComponentFindable::Describe(Type<ComponentFindable>& type) {
    type.Field<&ComponentFindable::tag>("tag");
}

} // namespace Velkaro::Core
