#pragma once

#include "engine/scene/scene_object.h"
#include "kernel/settings/project_wide_settings.h"

namespace Velkaro::Kelm {

/// The object templates of zones and of what appears around them, in "settings/ZonesSettings".
class ZonesSettings : public Core::ProjectWideSettings<ZonesSettings> {
public:
    static void Describe(Type<ZonesSettings>& type);

    /// Throws when the game has no such file.
    static const ZonesSettings& Require();

    void SetupFirstTime() override { zones.clear(); }
    /// The first of `zones` that was made for this template id, or else `anyZone`.
    Ref<SceneObject> GetZone(std::string_view templateId) const;

    Ref<SceneObject> levelUpIndicatorTemplate;
    Ref<SceneObject> tierUpIndicatorTemplate;
    /// The effect of a first build's end.
    Ref<SceneObject> newBuild;
    std::vector<Ref<SceneObject>> zones;
    Ref<SceneObject> anyZone;
};

} // namespace Velkaro::Kelm
