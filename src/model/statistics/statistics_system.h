#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/installer.h"
#include "kernel/mvc/model.h"
#include "model/data_warehouse.h"
#include "model/records/progress_records.h"

namespace Velkaro::Core {

class IGameDynamicModel;

/// One statistic of the player, over the record that the dynamic model holds.
class Statistic : public IModel {
public:
    using Factory = Engine::Factory<Statistic, std::shared_ptr<StatisticsDynamicModel>>;

    explicit Statistic(std::shared_ptr<StatisticsDynamicModel> data) : _id(data->id), _data(std::move(data)) {}

    std::string Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    const std::shared_ptr<StatisticsDynamicModel>& Data() const { return _data; }

private:
    std::string _id;
    std::shared_ptr<StatisticsDynamicModel> _data;
};

class StatisticsWarehouse : public DataWarehouse<Statistic> {};

/// The counters and texts that the server keeps for the player. Only the server creates them.
class IStatisticsProvider {
public:
    virtual ~IStatisticsProvider() = default;

    /// A negative amount adds nothing. Throws for an unknown id.
    virtual void AddProgress(const std::string& id, int amount) = 0;
    virtual int GetProgressValue(const std::string& id, int fallback = 0) const = 0;
    virtual std::string GetProgressMessage(const std::string& id, const std::string& fallback = "none") const = 0;
    std::string GetProgressValueAsString(const std::string& id, const std::string& fallback = "none") const {
        return GetProgressMessage(id, fallback);
    }
};

class StatisticsSystem : public IStatisticsProvider {
public:
    static void Describe(Type<StatisticsSystem>& type);

    void AddProgress(const std::string& id, int amount) override;
    int GetProgressValue(const std::string& id, int fallback = 0) const override;
    std::string GetProgressMessage(const std::string& id, const std::string& fallback = "none") const override;

private:
    std::shared_ptr<StatisticsDynamicModel> FindRecord(const std::string& id) const;

    Injected<IWarehouse<Statistic>> _statisticsWarehouse;
    Injected<IGameDynamicModel> _gameDynamicModel;
};

/// The ids of the statistics that a game uses.
class StatisticsSettings : public Asset {
public:
    static void Describe(Type<StatisticsSettings>& type);

    std::vector<std::string> keys;
};

class DIStatisticsSystemInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
