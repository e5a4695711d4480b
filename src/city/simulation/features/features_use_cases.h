#pragma once

#include "city/simulation/features/feature_static_model.h"
#include "city/simulation/features/feature_type.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton.h"
#include "modules/fwd.h"
#include "presentation/fwd.h"

namespace Velkaro::Kelm {

class CellController;
class FeatureController;
class GameStaticModel;

class GridSystem;

/// Answers what features there are, in the data and on the map.
class FeaturesUseCases : public Core::Singleton<FeaturesUseCases> {
public:
    static void Describe(Type<FeaturesUseCases>& type);

    /// Null when there is none.
    const FeatureStaticModel* GetFeatureStaticModel(eFeatureType featureType) const;
    std::shared_ptr<Sprite> GetFeatureIcon(eFeatureType featureType) const;
    /// The ids of the rows that add to that attribute.
    std::vector<std::string> GetFeaturesWithBonusAttribute(const std::string& attributeId) const;

    /// Those that are unlocked and empty.
    std::vector<CellController*> GetCellsWithFeature(eFeatureType featureType) const;
    /// How many of its cells are exploited.
    int GetFeaturesAccesAmount(std::string_view featureName) const;

    /// From the pool; null for a type without a template.
    FeatureController* AddFeature(eFeatureType featureType, const std::string& id, SceneObject* parent);
    void RemoveFeature(const FeatureController* feature);

private:
    Injected<GameStaticModel> _gameStaticModel;
    Injected<Core::IAssetProvider> _assetProvider;
    Injected<Prototype::IStatisticsSystem> _statisticsSystem;
    Injected<GridSystem> _gridSystem;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
};

} // namespace Velkaro::Kelm
