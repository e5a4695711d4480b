#pragma once

#include "engine/core/signal.h"
#include "model/stats/stat_modifiers.h"

#include <array>
#include <functional>

namespace Velkaro::Core {

/// A value of a character in three layers: its own, with equipment (the base value) and with everything (the current).
class IStat {
public:
    using Predicate = std::function<bool(float)>;

    virtual ~IStat() = default;

    virtual StatType GetType() const = 0;
    virtual float GetValue(EStatValueType valueType) const = 0;
    float GetBaseValue() const { return GetValue(EStatValueType::Equipped); }
    float GetCurrentValue() const { return GetValue(EStatValueType::Modified); }

    virtual void AddModifier(std::shared_ptr<StatModifier> modifier) = 0;
    virtual void DeleteModifier(std::shared_ptr<StatModifier> modifier) = 0;
    virtual void ClearModifiers() = 0;

    // An observer is offered the current value at once and at each change, for as long as its owner lives.
    virtual void Where(Predicate predicate, Action<float> observer) = 0;
    virtual void OnValueDecreased(Action<float> observer) = 0;
    void SubscribeOnValueChange(Action<float> observer);
};

class IStatLinkable {
public:
    virtual ~IStatLinkable() = default;

    virtual void AddLinker(std::shared_ptr<StatLinker> linker) = 0;
    virtual void RemoveLinker(std::shared_ptr<StatLinker> linker) = 0;
    virtual void ClearLinkers() = 0;
};

/// Computes each layer from the one before it, through its modifiers and then its linkers, in the order they came.
class Stat : public IStat, public IStatLinkable {
public:
    using Modifiers = std::vector<std::shared_ptr<StatModifier>>;
    using Linkers = std::vector<std::shared_ptr<StatLinker>>;

    /// Stands in for a missing stat: always 0, and deaf to modifiers.
    static const std::shared_ptr<IStat>& Null();

    Stat(StatType type, float baseValue);

    StatType GetType() const override { return _type; }
    float GetValue(EStatValueType valueType) const override { return LayerOf(valueType).value; }

    // These compute the later layers anew.
    void SetValue(EStatValueType valueType, float value);
    void AddValue(EStatValueType valueType, float value) { SetValue(valueType, GetValue(valueType) + value); }
    void SubstractValue(EStatValueType valueType, float value) { SetValue(valueType, GetValue(valueType) - value); }

    void SetModifiedValue(float value) { SetValue(EStatValueType::Modified, value); }
    void AddToModifiedValue(float value) { AddValue(EStatValueType::Modified, value); }
    void SubstractFromModifiedValue(float value) { SubstractValue(EStatValueType::Modified, value); }

    /// A modifier of the character's own layer is always permanent.
    void AddModifier(std::shared_ptr<StatModifier> modifier) override;
    void DeleteModifier(std::shared_ptr<StatModifier> modifier) override;
    void ClearModifiers() override;
    void ClearModifiers(EStatValueType valueType);
    const Modifiers& GetModifiers(EStatValueType valueType) const { return LayerOf(valueType).modifiers; }

    void AddLinker(std::shared_ptr<StatLinker> linker) override;
    void RemoveLinker(std::shared_ptr<StatLinker> linker) override;
    void ClearLinkers() override;
    const Linkers& GetLinkers(EStatValueType valueType) const { return LayerOf(valueType).linkers; }

    void Where(Predicate predicate, Action<float> observer) override;
    void OnValueDecreased(Action<float> observer) override;

    /// Computes the layers after the one that changed.
    void CalculateValue(EStatValueType modifiedValueType);
    void CalculateEquippedValue() { Rebuild(EStatValueType::Equipped, EStatValueType::Character); }
    void CalculateModifiedValue() { Rebuild(EStatValueType::Modified, EStatValueType::Equipped); }

private:
    struct Layer {
        float value = 0;
        Modifiers modifiers;
        Linkers linkers;
    };

    struct Subscription {
        explicit operator bool() const { return bool(observer); }

        Predicate accepts;
        Action<float> observer;
    };

    Layer& LayerOf(EStatValueType valueType) { return _layers.at(std::size_t(valueType)); }
    const Layer& LayerOf(EStatValueType valueType) const { return _layers.at(std::size_t(valueType)); }
    void Rebuild(EStatValueType valueType, EStatValueType from);
    void Publish();

    StatType _type;
    std::array<Layer, 3> _layers;
    ListenerList<Subscription> _subscriptions;
    float _published;
    /// The last value that any subscription to decreases saw; the next one starts from it.
    float _lastValue;
    /// Observers hear nothing of the values on the way.
    bool _rebuilding = false;
};

} // namespace Velkaro::Core
