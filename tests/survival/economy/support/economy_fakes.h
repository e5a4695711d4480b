#pragma once

#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/economy/resources/resources_ports.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane::Fakes {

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

} // namespace Velkaro::Drovane::Fakes
