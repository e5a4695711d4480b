#pragma once

#include "engine/scene/component.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton.h"
#include "modules/fwd.h"

#include <vector>

namespace Velkaro::Kelm {

class IZonesSystem;

/// A levelled upgrade that is bought with money.
struct ImprovementModel {
    /// From its row of the sheet "ds_kelm_improvements". Without one it warns, and stays empty.
    ImprovementModel(Core::DataReader& reader, std::string_view improvementId);

    int MaxLevel() const { return int(prices.size()); }
    bool IsAtMaxLevel() const { return level >= MaxLevel(); }
    /// Of the next level; 0 when there is none.
    double Price() const { return IsAtMaxLevel() ? 0 : prices.at(level); }
    float Value() const { return level == 0 ? 0 : values.at(level - 1); }
    /// A level past the end of the list takes its last entry.
    int CurrentParentLevelCap() const;

    std::string id;
    std::string type;
    /// From level 1 on.
    std::vector<float> values;
    std::vector<double> prices;
    std::vector<int> parentLevelCap;
    int level = 0;
};

class ImprovementController {
public:
    explicit ImprovementController(ImprovementModel model) : _model(std::move(model)) {}

    const ImprovementModel& Model() const { return _model; }
    bool CanLevelUp() const { return !_model.IsAtMaxLevel(); }
    /// Charges nothing.
    void LevelUp();

private:
    ImprovementModel _model;
};

/// The improvements that have been created. The city itself creates none.
class ImprovementsSystem : public Core::Singleton<ImprovementsSystem> {
public:
    static void Describe(Type<ImprovementsSystem>& type);

    const std::vector<std::shared_ptr<ImprovementController>>& Improvements() const { return _improvements; }
    ImprovementController& CreateImprovement(std::string_view improvementId);
    /// Null when there is none.
    ImprovementController* Find(std::string_view improvementId) const;

private:
    void InitializeInternal() override { _improvements.clear(); }

    std::vector<std::shared_ptr<ImprovementController>> _improvements;
    Injected<Core::DataReader> _dataReader;
};

class ImprovementsUseCases : public Core::Singleton<ImprovementsUseCases> {
public:
    static void Describe(Type<ImprovementsUseCases>& type);

    bool CanLevelUp(std::string_view improvementId) const;
    /// The zone has to exist too.
    bool CanLevelUp(std::string_view zoneId, std::string_view improvementId) const;
    /// Pays for a level and refreshes the zone, if it can.
    void LevelUp(std::string_view zoneId, std::string_view improvementId);

private:
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IZonesSystem> _zonesSystem;
    Injected<ImprovementsSystem> _improvementsSystem;
};

/// Lets a developer's button level an improvement up.
class ImprovementsHack : public Component {
public:
    static void Describe(Type<ImprovementsHack>& type);

    void LevelUp();
    std::vector<std::string> GetImprovementsIds() const;

    std::string improvementId;
    std::string zoneId;

private:
    Injected<ImprovementsUseCases> _improvementsUseCases;
    Injected<ImprovementsSystem> _improvementsSystem;
};

} // namespace Velkaro::Kelm
