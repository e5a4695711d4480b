#pragma once

#include "engine/core/math.h"
#include "survival/economy/resources/resource_type.h"

#include <functional>
#include <memory>
#include <vector>

namespace Velkaro::Prototype {
struct ProtoResourceStaticModel;
}

namespace Velkaro::Drovane {

/// The records of the survival resources table.
class IResourcesRepository {
public:
    virtual ~IResourcesRepository() = default;

    /// In the table's order.
    virtual std::vector<std::shared_ptr<const Prototype::ProtoResourceStaticModel>> GetResourceStaticModels() const = 0;
};

/// Paying with the survival resources, and the views of a resource that fly through the world.
class IDrovaneResourcesUseCases {
public:
    virtual ~IDrovaneResourcesUseCases() = default;

    /// False for a resource that does not exist.
    virtual bool HasEnough(eResource resource, double cost) const = 0;
    /// The callback hears whether it was spent: a premium spend after the wait-for-server popup has closed, any other
    /// at once. A resource that does not exist spends nothing and never calls back.
    virtual void Spend(eResource resource, double cost, std::function<void(bool)> onComplete) = 0;
    /// One view of the resource jumps from `origin` to `target`, whatever the amount; the callbacks are not called.
    virtual void SendConsumableViewsFlyingInWorldSpace(eResource resource, double amount, Vec3 origin, Vec3 target,
                                                       std::function<void()> onFragmentReached,
                                                       std::function<void()> onComplete) = 0;
};

/// The player's experience, which the resource `xp` holds, and the level it gives.
class IXpResourcesUseCases {
public:
    virtual ~IXpResourcesUseCases() = default;

    /// Credited at once and flown to the player's widget, which counts each fragment as it lands.
    virtual void AddXPFromWorld(float amount, Vec3 position) = 0;
    /// From a point of the screen; only x and y count.
    virtual void AddXPFromUI(float amount, Vec3 screenPosition) = 0;
    /// Recomputes the player's level and bars, and redraws the player widget.
    virtual void CheckLevelUp() = 0;
    /// Less what is still flying.
    virtual int GetCurrentXP() const = 0;
    virtual int GetXPRequiredForLevel(int level) const = 0;
    virtual float GetMinXP() const = 0;
    virtual float GetMaxXP() const = 0;
    virtual void ResetXP() = 0;
};

} // namespace Velkaro::Drovane
