#pragma once

#include "city/simulation/features/feature_type.h"
#include "engine/scene/scene_object.h"
#include "kernel/settings/project_wide_settings.h"

namespace Velkaro::Kelm {

/// The looks of one kind of feature. Each carries a `FeatureController`.
struct FeatureSetup {
    static void Describe(Type<FeatureSetup>& type);

    eFeatureType type = eFeatureType::None;
    std::vector<Ref<SceneObject>> templates;
};

/// The object templates of all features, `None` included.
class FeatureSettings : public Core::ProjectWideSettings<FeatureSettings> {
public:
    static void Describe(Type<FeatureSettings>& type);

    /// Throws when the game has no such file.
    static const FeatureSettings& Require();

    void SetupFirstTime() override { features.clear(); }
    /// Any of the type's; none when it has none.
    Ref<SceneObject> GetTemplate(eFeatureType featureType) const;

    std::vector<FeatureSetup> features;
};

} // namespace Velkaro::Kelm
