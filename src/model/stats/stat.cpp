/*
 * Keeps one value per layer of a stat, each layer with its own modifiers and linkers, and tells
 * observers when the current value changes. A change to the Character layer recalculates Equipped,
 * and a change to Equipped recalculates the modified value. `Rebuild` starts a layer afresh from
 * another one and reapplies what is attached to it. Announcements go through `Publish`, which
 * stays silent until the outermost rebuild ends.
 */
#include "model/stats/stat.h"

#include "engine/core/log.h"

namespace Velkaro::Core {
namespace {

// Stands in for an absent stat, so callers needn't test for null. Observers given to it are
// dropped and never called.
class NullStat : public IStat {
public:
    StatType GetType() const override { return StatType::NONE; }
    float GetValue(EStatValueType) const override { return 0; }
    void AddModifier(std::shared_ptr<StatModifier>) override {}
    void DeleteModifier(std::shared_ptr<StatModifier>) override {}
    void ClearModifiers() override {}
    void Where(Predicate, Action<float>) override {}
    void OnValueDecreased(Action<float>) override {}
};

// Pointers compare by address, and one call removes one entry: an item added twice must be removed
// twice.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& item) {
    const auto found = std::ranges::find(list, item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

void IStat::SubscribeOnValueChange(Action<float> observer) {
    Where([](float) { return true; }, std::move(observer));
}

const std::shared_ptr<IStat>& Stat::Null() {
    static const std::shared_ptr<IStat> stat = std::make_shared<NullStat>();
    return stat;
}

// The published value starts equal to the layers, so setting the base value again announces
// nothing.
Stat::Stat(StatType type, float baseValue) : _type(std::move(type)), _published(baseValue), _lastValue(baseValue) {
    for (Layer& layer : _layers)
        layer.value = baseValue;
}

// Publishing comes last, so that observers see the layers already recalculated.
void Stat::SetValue(EStatValueType valueType, float value) {
    LayerOf(valueType).value = value;
    CalculateValue(valueType);
    Publish();
}

void Stat::AddModifier(std::shared_ptr<StatModifier> modifier) {
    if (!modifier) {
        Log::Error("#Stats# Received modifier is null");
        return;
    }
    // Permanent and Character modifiers are applied but not listed, so `DeleteModifier` won't find
    // them and their effect stays.
    if (!modifier->IsPermanent && modifier->valueType != EStatValueType::Character)
        LayerOf(modifier->valueType).modifiers.push_back(modifier);
    modifier->ApplyTo(*this);
}

void Stat::DeleteModifier(std::shared_ptr<StatModifier> modifier) {
    // Undoes only what was listed. The entry goes first, so a rebuild during `UnApplyFrom` can't
    // apply it again.
    if (modifier && RemoveFirst(LayerOf(modifier->valueType).modifiers, modifier))
        modifier->UnApplyFrom(*this);
}

// Drops the lists without undoing each entry, then recalculates once. Linkers stay.
void Stat::ClearModifiers() {
    for (Layer& layer : _layers)
        layer.modifiers.clear();
    CalculateEquippedValue();
}

void Stat::ClearModifiers(EStatValueType valueType) {
    // Loops over a copy, because `DeleteModifier` erases from the list itself.
    for (const auto& modifier : Modifiers(GetModifiers(valueType)))
        DeleteModifier(modifier);
}

void Stat::AddLinker(std::shared_ptr<StatLinker> linker) {
    if (!linker) {
        Log::Error("#Stat# Trying to add a null linker");
        return;
    }
    LayerOf(linker->valueType).linkers.push_back(linker);
    linker->ApplyTo(*this);
}

void Stat::RemoveLinker(std::shared_ptr<StatLinker> linker) {
    if (!linker)
        Log::Error("#Stat# Trying to remove a null linker");
    else if (RemoveFirst(LayerOf(linker->valueType).linkers, linker))
        linker->UnApplyFrom(*this);
}

void Stat::ClearLinkers() {
    for (const Layer& layer : _layers)
        for (const auto& linker : Linkers(layer.linkers))
            RemoveLinker(linker);
}

// An accepted observer is called at once with the last announced value, even in the middle of a
// rebuild.
void Stat::Where(Predicate predicate, Action<float> observer) {
    _subscriptions.Add({predicate, observer});
    if (predicate(_published))
        observer(_published);
}

void Stat::OnValueDecreased(Action<float> observer) {
    // `Where` stores a copy of this predicate and calls the original, so `last` is shared between
    // them. Each call moves it on: after 10, the values 7, 9, 8 report 7 and 8.
    const auto isDecrease = [this, last = std::make_shared<float>(_lastValue)](float value) {
        _lastValue = value;
        return value < std::exchange(*last, value);
    };
    Where(isDecrease, std::move(observer));
}

void Stat::CalculateValue(EStatValueType modifiedValueType) {
    if (modifiedValueType == EStatValueType::Character)
        CalculateEquippedValue();
    else if (modifiedValueType == EStatValueType::Equipped)
        CalculateModifiedValue();
}

// Starting from the other layer keeps effects from piling up: from 10, a modifier that adds 5
// gives 15 however often this runs. The old flag is restored, not cleared, so a nested rebuild
// doesn't publish early.
void Stat::Rebuild(EStatValueType valueType, EStatValueType from) {
    const bool wasRebuilding = std::exchange(_rebuilding, true);
    SetValue(valueType, GetValue(from));
    for (const auto& modifier : GetModifiers(valueType))
        modifier->ApplyTo(*this);
    for (const auto& linker : GetLinkers(valueType))
        linker->ApplyTo(*this);
    _rebuilding = wasRebuilding;
    Publish();
}

void Stat::Publish() {
    const float value = GetCurrentValue();
    // During a rebuild the test stops before the exchange, so `_published` keeps the last
    // announced value. A rebuild that goes from 15 through 10 back to 15 notifies nobody.
    if (_rebuilding || value == std::exchange(_published, value))
        return;
    _subscriptions.ForEach([value](const Subscription& subscription) {
        if (subscription.accepts(value))
            subscription.observer(value);
    });
}

} // namespace Velkaro::Core
