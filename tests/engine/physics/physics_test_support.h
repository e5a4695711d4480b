#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/transform.h"
#include "tests/engine/support/test_engine.h"

namespace Velkaro::Testing {

/// Writes down what physics tells its object: "+Other" on a trigger's enter, "-Other" on its exit, and
/// "*Other@Layer" when a body begins to touch.
struct PhysicsDiary : Component {
    static void Describe(Type<PhysicsDiary>& type) { type.Field<&PhysicsDiary::hideOnEnter>("hideOnEnter"); }

    void OnTriggerEnter(Collider& other) override {
        Note("+" + other.Name());
        if (hideOnEnter)
            Owner().SetActive(false);
    }
    void OnTriggerExit(Collider& other) override { Note("-" + other.Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("*" + collision.collider->Name() + "@" + collision.collider->Owner().Layer());
    }

    void Note(const std::string& line) { log += (log.empty() ? "" : " ") + line; }
    /// What it heard since the last call.
    std::string Take() { return std::exchange(log, {}); }

    std::string log;
    bool hideOnEnter = false;
};

inline void RegisterPhysicsDiary(TypeRegistry& types) {
    types.Add<PhysicsDiary>();
}

/// Frames of one fixed step each.
inline void FixedSteps(TestEngine& engine, int steps = 1) {
    for (int i = 0; i < steps; ++i)
        engine.StepBy(Time::FixedDelta);
}

} // namespace Velkaro::Testing
