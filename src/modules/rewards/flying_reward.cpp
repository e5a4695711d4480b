/*
 * Pays out a reward and plays its flight to the counter. `LaunchRewardFlight` caches the arriving
 * amount and then adds the reward; once that succeeds, `Fly` creates the burst and hands it two
 * callbacks. `FlyingReward` counts the arrivals: each one releases a share of the cached amount,
 * and the last one also clears the entry and destroys the burst. The callbacks hold copies of the
 * flight, as they outlive the calls that made them.
 */
#include "modules/rewards/flying_reward.h"

#include "engine/animation/feedback_player.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "engine/ui/ui_particles.h"
#include "modules/resources/resource_controller.h"
#include "modules/rewards/value_cache_system.h"

namespace Velkaro::Prototype {
namespace {

constexpr float SecondsBetweenFragments = 0.05f;

/// A change of 0 is reported like any other, and makes every counter redraw.
void RedrawCounters(const RewardFlight& flight) {
    if (flight.resource)
        flight.resource->Add(0);
}

bool CanFly(const RewardFlight& flight) {
    if (!flight.rewardTemplate)
        Log::Error("No reward template found for resource: {}", flight.valueId);
    else if (!flight.target)
        Log::Error("No target found for resource: {}", flight.valueId);
    return flight.rewardTemplate && flight.target;
}

void Fly(ValueCacheSystem& cache, const RewardFlight& flight) {
    FlyingReward& reward = Instantiate(*flight.rewardTemplate, flight.parent.Get());
    SetLocalPositionOf(reward.GetTransform(), {flight.origin, 0});

    const auto landOne = [&cache, flight] {
        // With 10 arriving in 4 fragments, each landing frees 2.5, and the counter climbs by that
        // much.
        cache.ReleaseValue(flight.valueId, flight.arriving / flight.fragments);
        RedrawCounters(flight);
    };
    const auto finish = [&cache, flight, object = Ref(&reward.Owner())] {
        // Clears what rounding may have left, and with it the share of any other flight with this
        // id.
        cache.ClearValue(flight.valueId);
        RedrawCounters(flight);
        Destroy(object);
        flight.onComplete();
    };
    // `DoFly` uses the emitter that `Initialize` finds, so the order matters.
    reward.Initialize();
    reward.DoFly(flight.fragments, *flight.target, {&cache, landOne}, {&cache, finish});
}

} // namespace

void FlyingRewardTarget::Describe(Type<FlyingRewardTarget>& type) {
    type.Field<&FlyingRewardTarget::_feedback>("feedback");
}

Vec3 FlyingRewardTarget::Position() const {
    return PositionOf(GetTransform());
}

// Looked up when needed: a counter that has never been shown is a target too.
UIParticleAttractor& FlyingRewardTarget::ParticleAttractor() const {
    return _particleAttractor ? *_particleAttractor : *Ref(GetComponent<UIParticleAttractor>());
}

void FlyingRewardTarget::PlayFragmentReachFeedback() const {
    if (_feedback)
        _feedback->Play();
}

void FlyingReward::Initialize() {
    _particleSystem = Owner().GetComponentInChildren<UIParticleEmitter>();
}

void FlyingReward::DoFly(int fragments, FlyingRewardTarget& target, Action<> onFragmentReach, Action<> onComplete) {
    // Calls the parameter, as the member is not set yet. No emitter is touched.
    if (fragments <= 0)
        return onComplete();
    _fragments = fragments;
    _target = &target;
    _onFragmentReach = std::move(onFragmentReach);
    _onComplete = std::move(onComplete);
    _count = 0;

    // One particle per cycle: 5 fragments leave over 0.2 seconds.
    _particleSystem->SetBurst({.time = 0, .count = 1, .cycles = fragments, .interval = SecondsBetweenFragments});
    target.ParticleAttractor().AddEmitter(*_particleSystem);
    _particleSystem->particleArrived.AddOnce({this, &FlyingReward::OnFragmentReach});
    _particleSystem->Play();
}

void FlyingReward::OnFragmentReach() {
    ++_count;
    _onFragmentReach();
    _target->PlayFragmentReachFeedback();
    if (_count < _fragments)
        return;
    // The handler and the emitter are taken off before completion, because the callback from `Fly`
    // destroys this object.
    _particleSystem->particleArrived.Remove({this, &FlyingReward::OnFragmentReach});
    _target->ParticleAttractor().RemoveEmitter(*_particleSystem);
    _onComplete();
}

void LaunchRewardFlight(ValueCacheSystem& cache, RewardFlight flight) {
    IResourceController& resource = *flight.resource;
    // Read out here, because `flight` is moved into the callback before `Add` is called.
    const double amount = flight.amount;
    // A store that is nearly full takes only what it has room for: the counter climbs by that much, and never reads
    // less than it held before the flight.
    flight.arriving = amount > 0 ? std::min(amount, std::max(0.0, resource.MaxAmount() - resource.Amount())) : amount;
    // Cached before the add, as an ordinary resource raises its change event inside `Add`, and the
    // counter would otherwise jump to the full amount first. At 95 of 100, a reward of 20 caches
    // 5.
    cache.AddValue(flight.valueId, flight.arriving);

    const auto onAdded = [&cache, flight = std::move(flight)](bool added) {
        if (added && CanFly(flight))
            return Fly(cache, flight);
        // Takes back only this flight's share, so that others with the same id keep theirs.
        cache.ReleaseValue(flight.valueId, flight.arriving);
        RedrawCounters(flight);
        if (added)
            flight.onComplete();
    };
    resource.Add(amount, {&cache, onAdded});
}

} // namespace Velkaro::Prototype
