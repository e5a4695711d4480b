/*
 * Picks a random template for a feature type from the settings asset of the project.
 */
#include "city/simulation/features/feature_settings.h"

#include "engine/reflect/type.h"
#include "kernel/utils/array_utils.h"

namespace Velkaro::Kelm {

void FeatureSetup::Describe(Type<FeatureSetup>& type) {
    type.Field<&FeatureSetup::type>("type");
    type.Field<&FeatureSetup::templates>("templates");
}

void FeatureSettings::Describe(Type<FeatureSettings>& type) {
    type.Field<&FeatureSettings::features>("features");
}

const FeatureSettings& FeatureSettings::Require() {
    return *Assets::Load<FeatureSettings>(GetRuntimeAssetPath());
}

Ref<SceneObject> FeatureSettings::GetTemplate(eFeatureType featureType) const {
    // The search stops at the first match, so the templates of a second setup with the same type
    // are not drawn from.
    const auto setup = std::ranges::find(features, featureType, &FeatureSetup::type);
    return setup == features.end() ? nullptr : Core::ArrayUtils::GetRandom(setup->templates);
}

} // namespace Velkaro::Kelm
