/*
 * Runs the characters system on fake parts that write down each call, so a test can check which
 * part was told what and in which order. A test adds templates through the fixture, creates
 * characters from the system and then reads the calls. The fakes reach that list through the
 * global journal pointer, which is set only while a fixture lives. The container gets its bindings
 * first, then the game state becomes RUNTIME, and only then is the system initialized.
 */
#pragma once

#include "engine/scene/transform.h"
#include "kernel/pools/global_pool_system.h"
#include "survival/characters/framework/characters_system.h"
#include "survival/world/components/components_module.h"
#include "survival/world/state/game_state_system.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace Velkaro::Drovane::CharacterFakes {

/// What the fake parts were told, in order, as "type.part.What".
inline std::vector<std::string>* journal = nullptr;

// The name is cut at its first space, so a part on "Walker 2" writes "Walker.brain.Tick" and
// copies share one prefix. A name without a space is kept whole, because find then returns npos.
// Without a journal the call does nothing.
inline void Note(const Component& part, const std::string& what) {
    if (journal)
        journal->push_back(part.Name().substr(0, part.Name().find(' ')) + "." + what);
}

/// A navigator that walks only when told to arrive.
struct FakeNavigator : Component, ICharacterNavigator {
    float MinSpeed() const override { return 1; }
    void SetMinSpeed(float) override {}
    float MaxSpeed() const override { return 1; }
    void SetMaxSpeed(float) override {}
    // Moving reads as 3 although MaxSpeed says 1; the two values are independent here.
    float CurrentSpeed() const override { return moving ? 3.f : 0.f; }
    float SpeedMultiplier() const override { return 1; }
    bool IsMoving() const override { return moving; }
    bool IsRunning() const override { return false; }
    void SetIsRunning(bool) override {}
    Vec3 Forward() const override { return Vec3(0, 0, 1); }
    Engine::Rigidbody* Rigidbody() const override { return nullptr; }
    // Keeps the listener for Arrive and clears the moving flag, so a navigator that is initialized
    // again starts at rest.
    void Initialize(ICharacterNavigatorEventsEmitter* events) override {
        listener = events;
        moving = false;
        Note(*this, "navigator.Initialize");
    }
    void Dispose() override { Note(*this, "navigator.Dispose"); }
    void RandomizeSpeed() override {}
    void PlaceAt(Vec3, Quat) override {}
    // This overload leaves no journal entry; only the one with a rotation does.
    void MoveTo(Vec3) override { moving = true; }
    void MoveTo(Vec3, Quat) override {
        moving = true;
        Note(*this, "navigator.MoveTo");
    }
    void FollowTarget(Engine::SceneObject*) override {}
    void Rotate(Quat) override {}
    void CancelMove() override {
        moving = false;
        Note(*this, "navigator.CancelMove");
    }
    void SetMaxSpeed() override {}
    void SetSpeedMultiplier(float) override {}
    void ResetSpeedMultiplier() override {}
    void Tick(float) override { Note(*this, "navigator.Tick"); }
    void FixedTick(float) override { Note(*this, "navigator.FixedTick"); }
    // Completes a walk on demand. The flag drops before the listener is called, so a listener that
    // asks sees a character at rest, and one that starts a new move keeps it. Initialize must have
    // supplied a listener first, since it is used without a null check.
    void Arrive() {
        moving = false;
        listener->OnArrived();
    }

    ICharacterNavigatorEventsEmitter* listener = nullptr;
    bool moving = false;
};

// Lifecycle, tick and walk calls go to the journal; damage, death and events are ignored.
struct FakeBrain : Component, ICharacterBrain {
    bool IsDead() const override { return false; }
    CharacterVision* Vision() const override { return nullptr; }
    bool CanBePushedByProjectiles() const override { return false; }
    void Initialize(ICharacterController&) override { Note(*this, "brain.Initialize"); }
    void Dispose() override { Note(*this, "brain.Dispose"); }
    void Tick(float) override {
        Note(*this, "brain.Tick");
        // The hook runs after the entry is written, so whatever it causes is listed after
        // "brain.Tick". The check is needed because calling an empty std::function throws.
        if (onTick)
            onTick();
    }
    void OnWalkCancelled() override { Note(*this, "brain.OnWalkCancelled"); }
    void OnWalkCompleted() override { Note(*this, "brain.OnWalkCompleted"); }
    void OnDamageReceived() override {}
    void OnDie() override {}
    void SendEvent(const std::string&) override {}

    std::function<void()> onTick;
};

/// Makes the framework's default controller for any id.
struct DefaultFactory : Object, ICharacterFactory {
    // Records the requested id and returns a new controller each time, so asked holds one entry
    // per call, repeats included.
    std::shared_ptr<ICharacterController> Create(const std::string& type) override {
        asked.push_back(type);
        return std::make_shared<CharacterControllerDefault>();
    }
    std::vector<std::string> asked;
};

/// The game state at runtime, the components system, and characters made from templates that a test sets up.
struct CharactersFixture : testing::Test {
    // Members are built before this body runs, so the journal and the bindings point at finished
    // objects. The settings are bound while empty, and AddTemplate later fills that same object.
    CharactersFixture() {
        journal = &calls;
        engine.Add<Core::GlobalPoolSystem>("pools");
        Container& container = engine.GetContainer();
        container.Bind<GameStateSystem>().As<IGameStateSystem>();
        ComponentsSystemModuleInstaller().InstallBindings(container);
        container.BindInstance(settings);
        container.BindInstance(factory).As<ICharacterFactory>();
        CharactersModuleInstaller().InstallBindings(container);
        container.Resolve<IGameStateSystem>().SetGameState(EGameState::RUNTIME);
        Characters().Initialize();
    }
    // This body runs before the members are destroyed, and calls goes before engine. Clearing the
    // pointer here keeps a part that is disposed during engine teardown from writing into a
    // destroyed vector.
    ~CharactersFixture() override { journal = nullptr; }

    ICharactersSystem& Characters() { return engine.GetContainer().Resolve<ICharactersSystem>(); }

    /// A template with the character component and whatever parts `T...` are.
    template <class... Parts>
    SceneObject& AddTemplate(const std::string& type, const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<CharacterControllerBehaviour>();
        (object.AddComponent<Parts>(), ...);
        object.SetActive(false);
        // Templates of one type share one entry: adding "A" twice gives one entry with two
        // templates. The pointer is used only after the possible emplace_back, which may move the
        // stored entries and would leave an earlier pointer dangling.
        Character2Template* entry = nullptr;
        for (Character2Template& each : settings->Characters)
            if (each.Type == type)
                entry = &each;
        if (!entry)
            entry = &settings->Characters.emplace_back(Character2Template{.Type = type});
        // The settings hold a bare pointer to the transform, so the template object has to live as
        // long as characters are made from it.
        entry->Templates.emplace_back(&object.GetTransform());
        return object;
    }

    Velkaro::Testing::TestEngine engine;
    std::vector<std::string> calls;
    std::shared_ptr<CharactersSettings> settings = std::make_shared<CharactersSettings>();
    std::shared_ptr<DefaultFactory> factory = std::make_shared<DefaultFactory>();
};

} // namespace Velkaro::Drovane::CharacterFakes
