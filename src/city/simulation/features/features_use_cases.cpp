/*
 * Joins the feature rows of the game data, the cells of the grid and the pooled feature objects
 * into one place to ask. Lookups go through the enum name, whose letter case is adapted to each
 * source. Nothing is cached, so each answer reflects the data and the map at the time of the call.
 * Adding and removing a feature meet in the object's name, which doubles as its pool id.
 */
#include "city/simulation/features/features_use_cases.h"

#include "city/simulation/features/feature_settings.h"
#include "city/simulation/game/game_static_model.h"
#include "city/simulation/grid/grid_system.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "engine/ui/sprite.h"
#include "kernel/pools/global_pool_system.h"
#include "modules/statistics/statistics.h"
#include "presentation/assets/asset_provider.h"

namespace Velkaro::Kelm {

void FeaturesUseCases::Describe(Type<FeaturesUseCases>& type) {
    type.Inject<&FeaturesUseCases::_gameStaticModel>();
    type.Inject<&FeaturesUseCases::_assetProvider>();
    type.Inject<&FeaturesUseCases::_statisticsSystem>();
    type.Inject<&FeaturesUseCases::_gridSystem>();
    type.Inject<&FeaturesUseCases::_globalPoolSystem>();
}

const FeatureStaticModel* FeaturesUseCases::GetFeatureStaticModel(eFeatureType featureType) const {
    const std::string name = EnumName(featureType);
    for (const auto& row : Core::RecordsOf(_gameStaticModel->features))
        if (Strings::EqualsIgnoreCase(row->id, name))
            return &*row;
    return nullptr;
}

std::shared_ptr<Sprite> FeaturesUseCases::GetFeatureIcon(eFeatureType featureType) const {
    return _assetProvider->ProvideResourceByName<Sprite>("feature_" + Strings::ToLower(EnumName(featureType)));
}

std::vector<std::string> FeaturesUseCases::GetFeaturesWithBonusAttribute(const std::string& attributeId) const {
    std::vector<std::string> ids;
    // A bonus worth 0 counts as well, since the test is for the key and not for its value.
    for (const auto& row : Core::RecordsOf(_gameStaticModel->features))
        if (row->BonusesDictionary().count(attributeId) > 0)
            ids.push_back(row->id);
    return ids;
}

std::vector<CellController*> FeaturesUseCases::GetCellsWithFeature(eFeatureType featureType) const {
    std::vector<CellController*> cells;
    // The cells stay owned by the grid; the result holds plain pointers to them.
    for (const auto& [index, cell] : _gridSystem->Cells())
        if (cell->IsAvailableToBuild() && cell->FeatureType() == featureType)
            cells.push_back(cell.get());
    return cells;
}

int FeaturesUseCases::GetFeaturesAccesAmount(std::string_view featureName) const {
    // For "Deer" this reads "DEER_FEATURE_ACCESS". The name is not checked against the enum, so a
    // misspelt one simply asks for another statistic.
    return _statisticsSystem->GetInt(Strings::ToUpper(featureName) + "_FEATURE_ACCESS",
                                     Prototype::eStatisticScope::MAP);
}

FeatureController* FeaturesUseCases::AddFeature(eFeatureType featureType, const std::string& id, SceneObject* parent) {
    const Ref<SceneObject> original = FeatureSettings::Require().GetTemplate(featureType);
    if (!original)
        return nullptr;
    const Ref<SceneObject> feature = _globalPoolSystem->Spawn(original, id);
    // RemoveFeature hands this name to the pool as the id, so the object must not be renamed while
    // it is in use.
    feature->SetName(id);
    // The local pose is kept, so the template's offset applies relative to the parent instead of
    // to the world.
    if (parent)
        feature->SetParent(parent, Keep::LocalPose);
    return feature->GetComponent<FeatureController>();
}

void FeaturesUseCases::RemoveFeature(const FeatureController* feature) {
    if (feature)
        _globalPoolSystem->Despawn(feature->Name());
}

} // namespace Velkaro::Kelm
