/*
 * Turns the event bindings of a scene file into checked sets of target, operation and argument,
 * translates their targets when objects are copied, and sends them in file order when the event is
 * called.
 */
#include "engine/scene/scene_event.h"

#include "engine/reflect/codec.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

void EventBindings::Read(const Json& source, Reader& reader) {
    _bindings.clear();
    if (source.IsNull())
        return;
    for (const Json& written : source.IsArray() ? source.Items() : std::vector{source}) {
        for (const auto& member : written.Members())
            if (member.first != "target" && member.first != "call" && member.first != "with")
                throw ParseError("an event binding has no member \"{}\"", member.first);

        Binding binding{{}, written.At("call").AsText(), written["with"]};
        Codec<Ref<SceneObject>>::Read(binding.target, written.Contains("target") ? written["target"] : ".", reader);
        const auto hasIt = [&](const Component* component) {
            return HasOperation(component->GetType(), binding.operation);
        };
        // Checked while the file is read, so that a misspelt operation fails here and not when the
        // event is emitted.
        if (std::ranges::none_of(binding.target->Components(), hasIt))
            throw ParseError("nothing on {} has the operation \"{}\"", binding.target->Path(), binding.operation);
        _bindings.push_back(std::move(binding));
    }
}

void EventBindings::CopyFrom(const EventBindings& other, const Copier& copier) {
    _bindings = other._bindings;
    // The assignment above copied the original's targets. Each is now translated by the copier,
    // from a temporary Ref because source and destination are the same variable.
    for (Binding& binding : _bindings)
        CopyValue(binding.target, Ref(binding.target), copier);
}

void EventBindings::Call(const Json& argument, Object* object) const {
    // A binding whose target no longer exists is skipped; the others still run.
    for (const Binding& binding : _bindings)
        if (binding.target)
            binding.target->Send(binding.operation, binding.argument.IsNull() ? argument : binding.argument, object);
}

} // namespace Velkaro::Engine
