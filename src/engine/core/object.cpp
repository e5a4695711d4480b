#include "engine/core/object.h"

#include "engine/core/class_name.h"
#include "engine/core/error.h"
#include "engine/core/ref.h"
#include "engine/core/slabs.h"

#include <new>

namespace Velkaro::Engine {

Lifetime::Lifetime(State* state) : _state(state) {
    if (_state)
        ++_state->holders;
}

Lifetime::~Lifetime() {
    static_assert(std::is_trivially_destructible_v<State>);
    if (_state && --_state->holders == 0)
        Slabs::Free(_state, sizeof(State));
}

Object::~Object() {
    if (_lifetime._state)
        _lifetime._state->alive = false;
}

const Lifetime& Object::GetLifetime() const {
    if (!_lifetime._state)
        // From the slabs, as objects that come and go in the middle of play take theirs at their first reference.
        _lifetime = Lifetime(new (Slabs::Allocate(sizeof(Lifetime::State))) Lifetime::State);
    return _lifetime;
}

void Object::EndLifetime() {
    GetLifetime()._state->alive = false;
}

void ThrowNotAnObject() {
    throw Error("Only an Object can be referred to or own a callback");
}

void ThrowMissingReference(const std::type_info& pointerType) {
    throw Error("Missing reference: the {} was never set or has been destroyed", ClassName(pointerType));
}

} // namespace Velkaro::Engine
