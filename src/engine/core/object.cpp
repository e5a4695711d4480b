#include "engine/core/object.h"

#include "engine/core/class_name.h"
#include "engine/core/error.h"
#include "engine/core/ref.h"

namespace Velkaro::Engine {

Lifetime::Lifetime(State* state) : _state(state) {
    if (_state)
        ++_state->holders;
}

Lifetime::~Lifetime() {
    if (_state && --_state->holders == 0)
        delete _state;
}

Object::~Object() {
    if (_lifetime._state)
        _lifetime._state->alive = false;
}

const Lifetime& Object::GetLifetime() const {
    if (!_lifetime._state)
        _lifetime = Lifetime(new Lifetime::State);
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
