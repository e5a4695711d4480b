#pragma once

#include "engine/container/injected.h"
#include "engine/core/object.h"
#include "survival/economy/resources/resources_ports.h"

namespace Velkaro::Prototype {
class IResourceController;
class IResourcesSystem;
class ValueCacheSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

class ICharactersSystem;
class IDrovanePlayerCharacterController;
class IFlyingRewards;
class ISurvivalScreens;

/// Spending goes through each resource's controller; the server's currency shows the wait-for-server popup while
/// the server answers, so that nothing else is tapped meanwhile.
class DrovaneResourcesUseCases final : public Object, public IDrovaneResourcesUseCases {
public:
    static constexpr float VIEW_JUMP_HEIGHT = 3;
    static constexpr float VIEW_JUMP_SECONDS = 0.8f;

    static void Describe(Type<DrovaneResourcesUseCases>& type);

    bool HasEnough(eResource resource, double cost) const override;
    void Spend(eResource resource, double cost, std::function<void(bool)> onComplete) override;
    void SendConsumableViewsFlyingInWorldSpace(eResource resource, double amount, Vec3 origin, Vec3 target,
                                               std::function<void()> onFragmentReached,
                                               std::function<void()> onComplete) override;

private:
    void SpendPremium(Prototype::IResourceController& controller, double cost, std::function<void(bool)> onComplete);

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<ISurvivalScreens> _uiSystem;
};

/// Experience is credited at once and flies to the player's widget; the level counts only what has landed.
class XpResourcesUseCases final : public Object, public IXpResourcesUseCases {
public:
    static void Describe(Type<XpResourcesUseCases>& type);

    void AddXPFromWorld(float amount, Vec3 position) override;
    void AddXPFromUI(float amount, Vec3 screenPosition) override;
    void CheckLevelUp() override;
    int GetCurrentXP() const override;
    /// 0 without a player; the largest int when its data has no level at all.
    int GetXPRequiredForLevel(int level) const override;
    float GetMinXP() const override;
    float GetMaxXP() const override;
    void ResetXP() override;

private:
    IDrovanePlayerCharacterController* Player() const;
    int CurrentLevel(const IDrovanePlayerCharacterController& player) const;

    Injected<ICharactersSystem> _charactersSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<ISurvivalScreens> _uiSystem;
    Injected<IFlyingRewards> _flyingRewards;
    Injected<Prototype::ValueCacheSystem> _valueCache;
};

} // namespace Velkaro::Drovane
