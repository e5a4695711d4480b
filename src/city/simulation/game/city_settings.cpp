/*
 * Describes the city's settings to the reflection and gives typed access to the one asset that
 * holds them. The city's blocks extend the settings of the modules, so both are read from the same
 * file. Get narrows the shared base asset to the city's class on each call, and fails loudly
 * instead of handing out a null.
 */
#include "city/simulation/game/city_settings.h"

#include "engine/core/error.h"
#include "engine/reflect/type.h"
#include "engine/ui/sprite.h"

namespace Velkaro::Kelm {

// The quoted names are the keys in the settings file, so renaming one here cuts it off from the
// stored value.
void GeneralSettings::Describe(Type<GeneralSettings>& type) {
    type.Field<&GeneralSettings::timedJobViewTemplate>("timedJobViewTemplate");
    type.Field<&GeneralSettings::placeholderTemplate>("placeholderTemplate");
    type.Field<&GeneralSettings::worldDeltaWidgetTemplate>("worldDeltaWidgetTemplate");
    type.Field<&GeneralSettings::worldZonePerformancePreviewTemplate>("worldZonePerformancePreviewTemplate");
    type.Field<&GeneralSettings::worldFeatureInfoWidgetTemplate>("worldFeatureInfoWidgetTemplate");
    type.Field<&GeneralSettings::FeedbackURL>("FeedbackURL");
    type.Field<&GeneralSettings::zoomThresholdShowFeatureInfoWidgets>("zoomThresholdShowFeatureInfoWidgets");
    type.Field<&GeneralSettings::villagerTemplate>("villagerTemplate");
}

void ResourceSettings::Describe(Type<ResourceSettings>& type) {
    type.Field<&ResourceSettings::miniIcon>("miniIcon");
    type.Field<&ResourceSettings::bigIcon>("bigIcon");
    type.Field<&ResourceSettings::name>("name");
    type.Field<&ResourceSettings::description>("description");
}

void ResourcesSettings::Describe(Type<ResourcesSettings>& type) {
    type.Field<&ResourcesSettings::collectibleTemplate>("collectibleTemplate");
    type.Field<&ResourcesSettings::resources>("resources");
}

void CitySettings::Describe(Type<CitySettings>& type) {
    // Without the base, the modules' own settings would be left out of the description.
    type.Base<BasePrototypeSettings>();
    type.Field<&CitySettings::resourcesSettings>("resourcesSettings");
    type.Field<&CitySettings::generalSettings>("generalSettings");
}

CitySettings& CitySettings::Get() {
    // A settings asset stays loaded for the whole run.
    auto* settings = dynamic_cast<CitySettings*>(GetSettings().get());
    // The cast gives null for a missing asset and for one of another class, so a single check
    // covers both.
    if (!settings)
        throw Error("{} is missing, or its \"$type\" is not CitySettings", GetRuntimeAssetPath());
    return *settings;
}

void CitySettings::SetupFirstTime() {
    BasePrototypeSettings::SetupFirstTime();
    // Assigning an empty value restores the defaults of the members; the zoom threshold, for one,
    // goes back to 0.8.
    resourcesSettings = {};
    generalSettings = {};
}

} // namespace Velkaro::Kelm
