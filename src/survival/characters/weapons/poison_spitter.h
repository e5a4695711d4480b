#pragma once

#include "engine/physics/layers.h"
#include "engine/routine/routine.h"
#include "survival/characters/weapons/shooting_controllers.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Velkaro::Prototype {
class IGlobalsSystem;
}

namespace Velkaro::Drovane {

class IEffectController;
class IEffectsSystem;

/// A fixed point on the ground that a spit flies to.
class PoisonSpitterTarget : public Component, public IProjectileTarget {
public:
    static void Describe(Type<PoisonSpitterTarget>&) {}

    /// Its own position.
    Vec3 ImpactPoint() const override;
    Engine::SceneObject& SceneObject() const override { return Owner(); }
};

class IPoisonPuddle {
public:
    virtual ~IPoisonPuddle() = default;

    virtual const std::string& Id() const = 0;
    virtual void Initialize(const std::string& id, float slowDownMultiplier) = 0;
    virtual void Dispose() = 0;
};

/// Slows the first character that steps in for a few seconds; later steps restart that slow-down.
class PoisonPuddle : public Component, public IPoisonPuddle {
public:
    static constexpr float EFFECT_SECONDS = 3;

    static void Describe(Type<PoisonPuddle>& type);

    const std::string& Id() const override { return _id; }
    void Initialize(const std::string& id, float slowDownMultiplier) override;
    void Dispose() override;
    const std::shared_ptr<IEffectController>& PoisonEffect() const { return _poisonEffect; }

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Injected<IEffectsSystem> _effectsSystem;
    float _slowDownMultiplier = 1;
    std::shared_ptr<IEffectController> _poisonEffect;
    std::string _id;
};

/// The spitting zombie's weapon: each shot marks the ground under the target, spits at the mark and lays a puddle
/// where the spit lands. It hurts nobody directly.
class PoisonSpitterWeaponShootingController : public WeaponShootingController {
public:
    static constexpr std::string_view PUDDLE_DURATION_KEY = "PUDDLE_DURATION";
    static constexpr std::string_view PUDDLE_SLOWDOWN_MULTIPLIER_KEY = "PUDDLE_SLOWDOWN_MULTIPLIER";

    /// A puddle that is out, under its pool id.
    struct SpawnedPuddle {
        std::string id;
        IPoisonPuddle* puddle = nullptr;
        /// Tells the routine that dries it up from a later puddle in the same place of the table.
        std::uint64_t serial = 0;
    };

    static void Describe(Type<PoisonSpitterWeaponShootingController>& type);

    void Initialize(WeaponController& weapon, IWeaponHolder& holder) override;
    /// None for a target without the character positions.
    IWeaponProjectile* Shoot(Engine::SceneObject* target) override;
    /// Also every puddle and every mark.
    void Dispose() override;
    /// Lays a puddle on the ground below the landing, or above it, or at it; no damage.
    void OnProjectileImpactsTarget(IWeaponProjectile& projectile, IProjectileTarget& target) override;

    void DespawnPuddle(const std::string& puddleId);
    void DespawnTarget(PoisonSpitterTarget& target);
    PoisonSpitterTarget& SpawnTarget(Vec3 position);
    void SpawnPuddle(Vec3 position, const std::string& id);
    std::span<const SpawnedPuddle> SpawnedPuddles() const { return std::span(_spawnedPuddles).first(_puddlesOut); }
    std::size_t SpawnedTargetCount() const { return _spawnedTargets.size(); }

protected:
    /// The marks that are parked go with it.
    void OnDestroy() override;

private:
    Routine WaitForDespawnPuddle(std::uint64_t serial);
    SpawnedPuddle* FindPuddle(std::string_view id);

    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    Ref<SceneObject> _puddleTemplate;
    LayerMask _groundLayerMask = LayerMask::Everything();
    /// The first `_puddlesOut` are out; the entries after them keep the room of their ids for the next ones.
    std::vector<SpawnedPuddle> _spawnedPuddles;
    std::size_t _puddlesOut = 0;
    std::uint64_t _lastPuddleSerial = 0;
    std::vector<Ref<PoisonSpitterTarget>> _spawnedTargets;
    /// Marks whose spits have landed, inactive, for the next spits: a new name each time, but no new object.
    std::vector<Ref<PoisonSpitterTarget>> _parkedTargets;
    std::string _targetName;
    /// The landing's id, in a text that keeps its room: the puddle and the mark are done with after it is read.
    std::string _landingID;
};

} // namespace Velkaro::Drovane
