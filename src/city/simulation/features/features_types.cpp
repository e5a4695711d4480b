/*
 * Adds the three feature classes that work as parts of the scene to the type registry in one call.
 */
#include "city/types.h"

#include "city/simulation/features/feature_controller.h"
#include "city/simulation/features/feature_labels.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterFeaturesTypes(TypeRegistry& types) {
    types.Add<FeatureController, GridFeaturesController, WorldFeatureInfoWidget>();
}

} // namespace Velkaro::Kelm
