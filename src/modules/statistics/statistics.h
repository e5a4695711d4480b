#pragma once

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/installer.h"
#include "modules/resources/resource_controller.h"

#include <optional>

namespace Velkaro::Prototype {

VELKARO_ENUM(eStatisticScope, MAP, GLOBAL);

/// The patterns of the statistics' ids, for `fmt::format`.
namespace StatisticsConstants {

inline constexpr std::string_view RESOURCE_DELTA_STATISTIC = "{0}_DELTA";
inline constexpr std::string_view RESOURCE_CURRENT_AMOUNT_STATISTIC = "{0}_AMOUNT";
inline constexpr std::string_view RESOURCE_TOTAL_EARNED = "{0}_TOTAL_EARNED";
inline constexpr std::string_view RESOURCE_TOTAL_SPENT = "{0}_TOTAL_SPENT";
inline constexpr std::string_view POPULATION_MAX_AMOUNT = "MAX_POPULATION_AMOUNT";
inline constexpr std::string_view ZONE_BUILD = "{0}_BUILT";
inline constexpr std::string_view ZONE_LVL_BUILD = "{0}_LVL_{1}_BUILT";
inline constexpr std::string_view ZONE_TIER_BUILD = "{0}_TIER_{1}_BUILT";
inline constexpr std::string_view ZONE_FEATURE_ACCESS = "{0}_FEATURE_ACCESS";

} // namespace StatisticsConstants

/// The saved form of one scope.
struct StatisticsPersistentModel {
    static void Describe(Type<StatisticsPersistentModel>& type);

    OrderedMap<std::string, int> intValues;
    OrderedMap<std::string, float> floatValues;
    OrderedMap<std::string, double> doubleValues;
};

/// Hears each new value at once. The game binds it.
class IStatisticsEventsEmitter {
public:
    virtual ~IStatisticsEventsEmitter() = default;

    virtual void OnStatisticDoubleChanged(const std::string& id, double value) = 0;
    virtual void OnStatisticFloatChanged(const std::string& id, float value) = 0;
    virtual void OnStatisticIntChanged(const std::string& id, int value) = 0;
};

/// Counts what the player has done, by id. Each kind of number is written on its own; a getter falls back on the other
/// kinds, then on the id in another letter case, then on 0.
class IStatisticsSystem {
public:
    virtual ~IStatisticsSystem() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;

    virtual int GetInt(const std::string& id, eStatisticScope scope) const = 0;
    virtual void SetInt(const std::string& id, int value, eStatisticScope scope) = 0;
    virtual void AddInt(const std::string& id, int value, eStatisticScope scope) = 0;
    virtual float GetFloat(const std::string& id, eStatisticScope scope) const = 0;
    virtual void SetFloat(const std::string& id, float value, eStatisticScope scope) = 0;
    virtual void AddFloat(const std::string& id, float value, eStatisticScope scope) = 0;
    virtual double GetDouble(const std::string& id, eStatisticScope scope) const = 0;
    virtual void SetDouble(const std::string& id, double value, eStatisticScope scope) = 0;
    virtual void AddDouble(const std::string& id, double value, eStatisticScope scope) = 0;

    virtual StatisticsPersistentModel GeneratePersistentModel(eStatisticScope scope) const = 0;
    /// Merges the values that are not 0 into the scope, and reports nothing.
    virtual void LoadPersistentModel(const std::optional<StatisticsPersistentModel>& model, eStatisticScope scope) = 0;
};

/// Keeps a resource's latest change, totals and amount in the map's statistics.
class ResourcesStatisticsObserver : public Object, public IResourceObserver {
public:
    static void Describe(Type<ResourcesStatisticsObserver>& type);

    void OnResourceChanged(IResourceController& resource, double delta) override;

private:
    Injected<IStatisticsSystem> _statisticsSystem;
};

/// Binds `IStatisticsSystem`. The game binds `IStatisticsEventsEmitter`.
class StatisticsModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Prototype
