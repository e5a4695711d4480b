/*
 * Reads a feature row and pairs its two parallel lists into one lookup by attribute id.
 */
#include "city/simulation/features/feature_static_model.h"

#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void FeatureStaticModel::Describe(Type<FeatureStaticModel>& type) {
    type.Field<&FeatureStaticModel::id>("id");
    type.Field<&FeatureStaticModel::group>("group");
    type.Field<&FeatureStaticModel::bonuses>("bonuses");
    type.Field<&FeatureStaticModel::values>("values");
    type.Field<&FeatureStaticModel::localization>("localization");
    type.AfterRead<&FeatureStaticModel::OnDeserialized>();
}

void FeatureStaticModel::OnDeserialized() {
    _bonusesDictionary.clear();
    // Bonuses "a", "b", "a" with values 2, 5, 7 give a = 2 and b = 5, as try_emplace keeps an
    // existing entry.
    for (std::size_t i = 0; i < bonuses.size(); ++i)
        _bonusesDictionary.try_emplace(bonuses[i], i < values.size() ? values[i] : 0);
}

} // namespace Velkaro::Kelm
