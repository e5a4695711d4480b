#pragma once

#include "engine/animation/fwd.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Prototype {

class IResourceController;
class ValueCacheSystem;

/// Where the fragments of one resource land, on its counter. Its object has a particle attractor.
class FlyingRewardTarget : public Component {
public:
    static void Describe(Type<FlyingRewardTarget>& type);

    Vec3 Position() const;
    UIParticleAttractor& ParticleAttractor() const;
    void SetParticleAttractor(Ref<UIParticleAttractor> attractor) { _particleAttractor = std::move(attractor); }
    void PlayFragmentReachFeedback() const;

private:
    Ref<FeedbackPlayer> _feedback;
    Ref<UIParticleAttractor> _particleAttractor;
};

/// A burst of fragments that leave one by one and fly to a counter.
class FlyingReward : public Component {
public:
    /// Finds the particle emitter, here or below.
    void Initialize();
    /// Without fragments it completes at once.
    void DoFly(int fragments, FlyingRewardTarget& target, Action<> onFragmentReach, Action<> onComplete);

private:
    void OnFragmentReach();

    Ref<UIParticleEmitter> _particleSystem;
    int _fragments = 0;
    Ref<FlyingRewardTarget> _target;
    Action<> _onFragmentReach;
    Action<> _onComplete;
    int _count = 0;
};

/// A reward, and how the player is to see it arrive.
struct RewardFlight {
    Ref<IResourceController> resource;
    /// What the resource's counters ask the value cache for.
    std::string valueId;
    double amount = 0;
    int fragments = 1;
    Ref<FlyingReward> rewardTemplate;
    Ref<FlyingRewardTarget> target;
    Ref<SceneObject> parent;
    /// In the parent's space.
    Vec2 origin{0};
    /// After the last fragment.
    Action<> onComplete;
    /// What the counters wait for: the amount, or less where the store has no room for all of it.
    double arriving = 0;
};

/// Adds the amount at once, and lets the counter catch up as the fragments land. When the server refuses it, or the
/// template or the target is missing (which is logged), nothing flies and nothing stays cached. Of these, the
/// flight whose amount was paid completes at once; the refused one never does.
void LaunchRewardFlight(ValueCacheSystem& cache, RewardFlight flight);

} // namespace Velkaro::Prototype
