/*
 * Fills in the steps that the base cycle leaves open (the wait, the gift and the payout) for a
 * visitor tied to one resource. It adds no condition of its own for arriving, so the data
 * provider's answers alone decide when a visit may start.
 */
#pragma once

#include "city/progression/vips/vip_controller.h"
#include "city/progression/vips/vip_static_model.h"
#include "city/simulation/resources/resource.h"
#include "engine/container/injected.h"

#include <memory>

namespace Velkaro::Kelm {

class FlyingRewardsService;
class ResourcesGenerationSystem;
class TurnSystem;
class UISystem;

/// Brings as much of one resource as the city makes in a random stretch of time.
class ResourceVipController final : public BaseVipController {
public:
    static void Describe(Type<ResourceVipController>& type);

    explicit ResourceVipController(std::shared_ptr<const VipStaticModel> staticModel);

    const VipStaticModel& StaticModel() const { return *_staticModel; }
    eResource Resource() const { return _resource; }
    // The resource's name doubles as the id, so two visitors for the same resource could not be
    // told apart by a lookup.
    std::string Id() const override { return EnumName(_resource); }
    // A visit therefore ends by timeout, claim or dismissal.
    bool ShouldDeactivatePrematurely() const override { return false; }

private:
    bool ShouldActivateInternal() const override { return true; }
    float DelayInternal() override;
    void CalculateInternal() override;
    void ClaimInternal() override;

    std::shared_ptr<const VipStaticModel> _staticModel;
    eResource _resource;
    Injected<TurnSystem> _turnSystem;
    Injected<ResourcesGenerationSystem> _resourcesGenerationSystem;
    Injected<UISystem> _uiSystem;
    Injected<FlyingRewardsService> _flyingRewardsService;
};

} // namespace Velkaro::Kelm
