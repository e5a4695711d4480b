/*
 * Fakes for the player, stamina, XP and resources that tests can hand to economy code. Much of
 * each interface is inert and answers zero, false or null; the behaviour lies in the resources,
 * which hold a balance and run completion callbacks. A test adds a resource to the system, lets
 * code find it by id and reads the balance, or, for a server-backed one, decides the outcome of
 * each spend itself.
 */
#pragma once

#include "modules/resources/resources_system.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/economy/resources/resources_ports.h"
#include "tests/survival/world/support/world_fakes.h"

#include <deque>
#include <gmock/gmock.h>

namespace Velkaro::Drovane::Fakes {

// Only the infinite flag is kept. The other setters drop their value, so IsRunning stays false
// even after SetIsRunning(true).
struct FakeStamina : IDrovanePlayerCharacterStamina {
    float CurrentStamina() const override { return 0; }
    float MaxStamina() const override { return 0; }
    float StaminaProgress() const override { return 0; }
    bool IsRunning() const override { return false; }
    void SetIsRunning(bool) override {}
    bool IsLooting() const override { return false; }
    void SetIsLooting(bool) override {}
    bool IsGrabbed() const override { return false; }
    void SetIsGrabbed(bool) override {}
    bool HasInfiniteStamina() const override { return infinite; }
    void SetHasInfiniteStamina(bool value) override { infinite = value; }
    void Initialize(IDrovaneCharacterController&) override {}
    void Tick(float) override {}
    void ConsumeStamina(float) override {}
    void RestoreStamina(float) override {}
    void RestoreFullStamina() override {}
    void ConsumeStamineToHitTree() override {}

    bool infinite = false;
};

/// A survival player whose parts a test hands in; its id is 7 unless set.
struct MockPlayer : MockCharacter, IDrovanePlayerCharacterController {
    MockPlayer() {
        // These are defaults, not expectations: a test may override them with its own ON_CALL, as
        // the newest one wins. The stamina pointer refers to a member, so it is valid only while
        // this player lives.
        ON_CALL(*this, Id()).WillByDefault(testing::Return(7));
        ON_CALL(*this, Stamina()).WillByDefault(testing::Return(&stamina));
    }

    MOCK_METHOD(const IDrovanePlayerStaticModel*, PlayerStaticModel, (), (const, override));
    MOCK_METHOD(IDrovanePlayerCharacterNavigator*, PlayerNavigator, (), (const, override));
    MOCK_METHOD(IDrovanePlayerCharacterLeveling*, Leveling, (), (const, override));
    MOCK_METHOD(IDrovanePlayerCharacterStamina*, Stamina, (), (const, override));
    MOCK_METHOD(bool, IsInAction, (), (const, override));
    MOCK_METHOD(void, BindTrigger, (TriggerBehaviour&), (override));
    MOCK_METHOD(void, UnbindTrigger, (TriggerBehaviour&), (override));
    MOCK_METHOD(void, CancelAction, (), (override));

    FakeStamina stamina;
};

// Gains from the world and the UI go into one sum and the position is dropped. GetCurrentXP stays
// 0 whatever is gained, so read the sum instead.
struct FakeXp : Object, IXpResourcesUseCases {
    void AddXPFromWorld(float amount, Vec3) override { gained += amount; }
    void AddXPFromUI(float amount, Vec3) override { gained += amount; }
    void CheckLevelUp() override { ++levelChecks; }
    int GetCurrentXP() const override { return 0; }
    int GetXPRequiredForLevel(int) const override { return 0; }
    float GetMinXP() const override { return 0; }
    float GetMaxXP() const override { return 0; }
    void ResetXP() override {}

    float gained = 0;
    int levelChecks = 0;
};

struct FakeResourceModel : Prototype::IResourceStaticModel {
    const std::string& Id() const override { return id; }
    const std::string& Resource() const override { return id; }
    int Initial() const override { return 0; }
    bool Premium() const override { return false; }
    const std::string& Icon() const override { return id; }
    int MaxAmount() const override { return 0; }
    bool IsGlobal() const override { return true; }

    std::string id;
};

/// A resource that spends at once, or, as the server's currency does, when a test answers for the server.
struct FakeResource : Prototype::IResourceController {
    FakeResource(std::string id, double amount) : amount(amount) { model.id = std::move(id); }

    double Amount() const override { return amount; }
    const Prototype::IResourceStaticModel& StaticModel() const override { return model; }
    const std::string& Resource() const override { return model.id; }
    double MaxAmount() const override { return 1e9; }
    bool IsPremium() const override { return serverBacked; }
    // Completes at once with true, even when serverBacked is set, and does not cap at MaxAmount.
    // The callback runs after the change, so it sees the new balance.
    void Add(double value, Action<bool> onComplete = {}) override {
        amount += value;
        if (onComplete)
            onComplete(true);
    }
    void Set(double value) override { amount = value; }
    void Spend(double value, Action<bool> onComplete = {}) override {
        // Only queues the spend; the balance is neither checked nor changed until Answer. With 10
        // held, a spend of 4 still leaves 10; Answer(true) then makes it 6, while Answer(false)
        // keeps 10.
        if (serverBacked) {
            pending.emplace_back(value, std::move(onComplete));
            return;
        }
        const bool done = HasEnough(value);
        if (done)
            amount -= value;
        if (onComplete)
            onComplete(done);
    }
    /// The server's answer to the oldest spend.
    void Answer(bool done) {
        // Needs at least one pending spend, since front on an empty deque is undefined. The entry
        // is removed before its callback runs, so a callback that spends again just queues behind
        // the rest.
        auto [value, onComplete] = std::move(pending.front());
        pending.pop_front();
        if (done)
            amount -= value;
        if (onComplete)
            onComplete(done);
    }

    FakeResourceModel model;
    double amount;
    bool serverBacked = false;
    std::deque<std::pair<double, Action<bool>>> pending;
};

struct FakeResources : Object, Prototype::IResourcesSystem {
    // The reference stays valid as more resources are added, because the list holds shared
    // pointers. Adding an id twice keeps both, and Find returns the first.
    FakeResource& Add(const std::string& id, double amount) {
        auto resource = std::make_shared<FakeResource>(id, amount);
        resources.push_back(resource);
        return *resource;
    }

    const Prototype::ResourceControllers& Resources() const override { return resources; }
    void Initialize() override {}
    void Dispose() override {}
    // Observers are not stored, so a change of balance notifies nobody.
    void AddObserver(Ref<Prototype::IResourceObserver>) override {}
    void RemoveObserver(Ref<Prototype::IResourceObserver>) override {}
    using IResourcesSystem::Find;
    // The using line above keeps any other Find overloads of the base callable, which this
    // override would hide. An unknown id gives null.
    Ref<Prototype::IResourceController> Find(std::string_view id) const override {
        for (const auto& resource : resources)
            if (resource->Resource() == id)
                return resource.get();
        return nullptr;
    }
    Prototype::ResourcesSystemPersistentModel GenerateGlobalResourcesPersistentModel() const override { return {}; }
    Prototype::ResourcesSystemPersistentModel GenerateMapResourcesPersistentModel() const override { return {}; }
    void LoadPersistentModel(const std::optional<Prototype::ResourcesSystemPersistentModel>&) override {}

    Prototype::ResourceControllers resources;
};

} // namespace Velkaro::Drovane::Fakes
