#pragma once

#include "engine/container/injected.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "survival/economy/effects/effect_type.h"

#include <memory>
#include <vector>

namespace Velkaro::Drovane {

/// Makes the effects, filled by the container.
class IEffectControllersFactory {
public:
    virtual ~IEffectControllersFactory() = default;

    virtual std::shared_ptr<IEffectController> Create(EffectParams effectParams) = 0;
};

/// What an effect does once, when it starts and when it ends.
class IEffectApplicatorService {
public:
    virtual ~IEffectApplicatorService() = default;

    virtual void Apply(IEffectController& effect) = 0;
    virtual void Deapply(IEffectController& effect) = 0;
};

/// Who hears that an effect starts or ends.
class IEffectsEventsEmitter {
public:
    virtual ~IEffectsEventsEmitter() = default;

    virtual void OnEffectActivated(IEffectController& effect) = 0;
    virtual void OnEffectDeactivated(IEffectController& effect) = 0;
};

/// An effect counting down its own time; it starts only when applied.
class EffectController final : public Object, public IEffectController {
public:
    static void Describe(Engine::Type<EffectController>& type);

    explicit EffectController(const EffectParams& effectParams);

    eEffectType Type() const override { return _type; }
    int EntityId() const override { return _entityId; }
    float Value() const override { return _value; }
    float RemainingTime() const override { return _remainingTime; }
    float TotalTime() const override { return _totalTime; }
    void Tick(float deltaTime) override;
    void ApplyEffect() override;
    /// Ends it without taking it out of its entity's list.
    void RemoveEffect() override;
    void ResetRemainingTime() override { _remainingTime = _totalTime; }

private:
    Injected<IEffectApplicatorService> _applicatorService;
    Injected<IEffectsEventsEmitter> _eventsEmitter;
    eEffectType _type;
    int _entityId;
    float _value;
    float _remainingTime = 0;
    float _totalTime;
};

class EffectControllersFactory final : public Object, public IEffectControllersFactory {
public:
    static void Describe(Type<EffectControllersFactory>& type);

    std::shared_ptr<IEffectController> Create(EffectParams effectParams) override;

private:
    Injected<Container> _container;
};

/// The effects of every entity, each entity's in the order they were made. Effects of one type live side by side.
class EffectsSystem final : public Object, public IEffectsSystem {
public:
    static void Describe(Type<EffectsSystem>& type);

    void Initialize() override;
    /// Counts every effect down first, then ends those that ran out, in order.
    void Tick(float deltaTime) override;
    /// Ends every effect, telling each.
    void Dispose() override;
    /// Listed, but not applied.
    std::shared_ptr<IEffectController> Create(EffectParams effectParams) override;
    void RemoveEffect(int entityId, const std::shared_ptr<IEffectController>& effect) override;
    bool HasEffectOfType(int entityId, eEffectType effectType) const override;
    const std::vector<std::shared_ptr<IEffectController>>& GetEntityEffects(int entityId) const override;
    std::optional<std::uint64_t> Revision() const override { return _revision; }

private:
    using EffectList = std::vector<std::shared_ptr<IEffectController>>;

    void Forget(OrderedMap<int, EffectList>::iterator entry);

    Injected<IEffectControllersFactory> _factory;
    // In the order the entities got their first effect: the tick ends them in that order.
    OrderedMap<int, EffectList> _effectsByEntityId;
    EffectList _effectsToRemove;
    /// The lists of entities whose effects all ended, kept with their room for the next entity to get one.
    std::vector<EffectList> _spareLists;
    std::uint64_t _revision = 0;
};

} // namespace Velkaro::Drovane
