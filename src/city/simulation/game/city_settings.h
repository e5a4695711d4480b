#pragma once

#include "city/simulation/resources/resource.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/scene_object.h"
#include "modules/settings/base_prototype_settings.h"

namespace Velkaro::Kelm {

/// The templates of what the city shows in the world, and two loose values.
struct GeneralSettings {
    static void Describe(Type<GeneralSettings>& type);

    Ref<SceneObject> timedJobViewTemplate;
    Ref<SceneObject> placeholderTemplate;
    Ref<SceneObject> worldDeltaWidgetTemplate;
    Ref<SceneObject> worldZonePerformancePreviewTemplate;
    Ref<SceneObject> worldFeatureInfoWidgetTemplate;
    std::string FeedbackURL;
    float zoomThresholdShowFeatureInfoWidgets = 0.8f;
    Ref<SceneObject> villagerTemplate;
};

/// How one resource is presented.
struct ResourceSettings {
    static void Describe(Type<ResourceSettings>& type);

    std::shared_ptr<Sprite> miniIcon;
    std::shared_ptr<Sprite> bigIcon;
    std::string name;
    std::string description;
};

struct ResourcesSettings {
    static void Describe(Type<ResourcesSettings>& type);

    Ref<SceneObject> collectibleTemplate;
    OrderedMap<eResource, ResourceSettings> resources;
};

/// The modules' settings with the city's blocks, which is what the city's "BasePrototypeSettings" asset holds.
class CitySettings : public Prototype::BasePrototypeSettings {
public:
    static void Describe(Type<CitySettings>& type);

    /// Throws when the asset is missing or of another class.
    static CitySettings& Get();

    void SetupFirstTime() override;

    ResourcesSettings resourcesSettings;
    GeneralSettings generalSettings;
};

} // namespace Velkaro::Kelm
