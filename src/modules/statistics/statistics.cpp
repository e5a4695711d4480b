/*
 * Keeps numbers by id in one container per scope and tells an event emitter of each value that is
 * set. A call on the system picks the container by scope. The container writes to the table of
 * that number's kind, while its getters search all three tables through one shared lookup.
 * Initialize has to run before values are read, written or saved, as it creates the containers.
 * Saving copies the tables into a plain model. The resource observer feeds the same system from
 * outside, in the map scope.
 */
#include "modules/statistics/statistics.h"

#include "engine/reflect/type.h"
#include "engine/text/strings.h"

#include <cmath>

namespace Velkaro::Prototype {
namespace {

/// Looks an id up in the tables in turn: exactly, and then ignoring case, as resources write theirs in lower case
/// and the game data asks for them in upper case.
template <class... Tables>
double Lookup(const std::string& id, const Tables&... tables) {
    // A double holds an int or a float exactly, so one type serves the three kinds of table.
    double value = 0;
    const auto take = [&](const auto& table, auto entry) {
        if (entry == table.end())
            return false;
        value = entry->second;
        return true;
    };
    const auto inAnyCase = [&](const auto& entry) { return Strings::EqualsIgnoreCase(entry.first, id); };
    // The folds stop at the first hit, so the order of the arguments is the order of preference.
    // An exact match in the last table still wins over another case in the first: asked for GOLD,
    // with gold = 5 in the first table and GOLD = 7 in the last, this gives 7.
    const bool found = (take(tables, tables.find(id)) || ...) ||
                       (take(tables, std::find_if(tables.begin(), tables.end(), inAnyCase)) || ...);
    return found ? value : 0;
}

// An id that the save lacks, or holds as 0, keeps its live value: a live 5 stays 5 against a saved
// 0 and becomes 7 against a saved 7.
template <class Table>
void MergeNonZero(Table& into, const Table& saved) {
    for (const auto& [id, value] : saved)
        if (value != 0)
            into[id] = value;
}

/// The statistics of one scope.
class StatisticsContainer {
public:
    static void Describe(Type<StatisticsContainer>& type) { type.Inject<&StatisticsContainer::_eventsEmitter>(); }

    int GetInt(const std::string& id) const { return ToInt(Lookup(id, _intValues, _doubleValues, _floatValues)); }
    float GetFloat(const std::string& id) const {
        return static_cast<float>(Lookup(id, _floatValues, _doubleValues, _intValues));
    }
    double GetDouble(const std::string& id) const { return Lookup(id, _doubleValues, _floatValues, _intValues); }

    // The table is written before the emitter is called, so a listener that reads the id back gets
    // the new value. Setting an equal value again is reported too.
    void SetInt(const std::string& id, int value) {
        _intValues[id] = value;
        _eventsEmitter->OnStatisticIntChanged(id, value);
    }
    void SetFloat(const std::string& id, float value) {
        _floatValues[id] = value;
        _eventsEmitter->OnStatisticFloatChanged(id, value);
    }
    void SetDouble(const std::string& id, double value) {
        _doubleValues[id] = value;
        _eventsEmitter->OnStatisticDoubleChanged(id, value);
    }

    // The sum is taken in double, where two ints cannot overflow, and ToInt brings it back. The
    // Add methods start from their own kind's table, at 0 for a new id, and end in the setters, so
    // the event carries the new total and not the amount added.
    void AddInt(const std::string& id, int value) { SetInt(id, ToInt(static_cast<double>(_intValues[id]) + value)); }
    void AddFloat(const std::string& id, float value) { SetFloat(id, _floatValues[id] + value); }
    void AddDouble(const std::string& id, double value) { SetDouble(id, _doubleValues[id] + value); }

    // The order is that of the model's fields (int, float, double), which differs from that of the
    // tables below.
    StatisticsPersistentModel Save() const { return {_intValues, _floatValues, _doubleValues}; }
    void Load(const StatisticsPersistentModel& model) {
        MergeNonZero(_intValues, model.intValues);
        MergeNonZero(_floatValues, model.floatValues);
        MergeNonZero(_doubleValues, model.doubleValues);
    }

private:
    Injected<IStatisticsEventsEmitter> _eventsEmitter;
    OrderedMap<std::string, int> _intValues;
    OrderedMap<std::string, double> _doubleValues;
    OrderedMap<std::string, float> _floatValues;
};

class StatisticsSystem : public IStatisticsSystem {
public:
    static void Describe(Type<StatisticsSystem>& type) { type.Inject<&StatisticsSystem::_container>(); }

    // The containers are created through the injection container, which supplies their emitter. A
    // second call replaces them, and their counts go with them.
    void Initialize() override {
        for (const eStatisticScope scope : EnumValues<eStatisticScope>())
            _statisticsByScope[scope] = _container->Create<StatisticsContainer>();
    }
    void Dispose() override {}

    int GetInt(const std::string& id, eStatisticScope scope) const override { return In(scope).GetInt(id); }
    void SetInt(const std::string& id, int value, eStatisticScope scope) override { In(scope).SetInt(id, value); }
    void AddInt(const std::string& id, int value, eStatisticScope scope) override { In(scope).AddInt(id, value); }
    float GetFloat(const std::string& id, eStatisticScope scope) const override { return In(scope).GetFloat(id); }
    void SetFloat(const std::string& id, float value, eStatisticScope scope) override { In(scope).SetFloat(id, value); }
    void AddFloat(const std::string& id, float value, eStatisticScope scope) override { In(scope).AddFloat(id, value); }
    double GetDouble(const std::string& id, eStatisticScope scope) const override { return In(scope).GetDouble(id); }
    void SetDouble(const std::string& id, double value, eStatisticScope scope) override {
        In(scope).SetDouble(id, value);
    }
    void AddDouble(const std::string& id, double value, eStatisticScope scope) override {
        In(scope).AddDouble(id, value);
    }

    StatisticsPersistentModel GeneratePersistentModel(eStatisticScope scope) const override { return In(scope).Save(); }
    void LoadPersistentModel(const std::optional<StatisticsPersistentModel>& model, eStatisticScope scope) override {
        if (model)
            In(scope).Load(*model);
    }

private:
    // Const, yet it hands out a mutable container, because the map holds pointers; getters and
    // setters can therefore share it. The map is empty until Initialize has run.
    StatisticsContainer& In(eStatisticScope scope) const {
        const auto* statistics = FindValue(_statisticsByScope, scope);
        if (!statistics)
            throw Error("The statistics of scope {} have not been initialized", EnumName(scope));
        return **statistics;
    }

    Injected<Container> _container;
    OrderedMap<eStatisticScope, std::shared_ptr<StatisticsContainer>> _statisticsByScope;
};

} // namespace

void StatisticsPersistentModel::Describe(Type<StatisticsPersistentModel>& type) {
    type.Field<&StatisticsPersistentModel::intValues>("intValues");
    type.Field<&StatisticsPersistentModel::floatValues>("floatValues");
    type.Field<&StatisticsPersistentModel::doubleValues>("doubleValues");
}

void ResourcesStatisticsObserver::Describe(Type<ResourcesStatisticsObserver>& type) {
    type.Inject<&ResourcesStatisticsObserver::_statisticsSystem>();
}

// For a resource named gold, a delta of -3 sets gold_DELTA to -3, adds 3 to gold_TOTAL_SPENT and
// sets gold_AMOUNT to the amount now held. A delta of 0 takes the spent branch and adds 0.
void ResourcesStatisticsObserver::OnResourceChanged(IResourceController& resource, double delta) {
    using namespace StatisticsConstants;
    constexpr eStatisticScope scope = eStatisticScope::MAP;
    const std::string& id = resource.Resource();
    const std::string total =
        delta > 0 ? fmt::format(RESOURCE_TOTAL_EARNED, id) : fmt::format(RESOURCE_TOTAL_SPENT, id);

    _statisticsSystem->SetDouble(fmt::format(RESOURCE_DELTA_STATISTIC, id), delta, scope);
    _statisticsSystem->AddDouble(total, std::abs(delta), scope);
    _statisticsSystem->SetDouble(fmt::format(RESOURCE_CURRENT_AMOUNT_STATISTIC, id), resource.Amount(), scope);
}

// The system's class is local to this file, so other code can reach it only through the interface
// bound here.
void StatisticsModuleInstaller::InstallBindings(Container& container) {
    container.Bind<StatisticsSystem>().As<IStatisticsSystem>();
}

} // namespace Velkaro::Prototype
