#pragma once

#include "city/simulation/grid/cell_type.h"
#include "engine/scene/scene_object.h"
#include "kernel/settings/project_wide_settings.h"

namespace Velkaro::Kelm {

/// The templates of terrain, and of what is drawn on it during a placement.
class KelmGridSettings : public Core::ProjectWideSettings<KelmGridSettings> {
public:
    struct CellSetting {
        static void Describe(Type<CellSetting>& type);

        eCellType cellType = eCellType::Plain;
        /// "template" in the file.
        Ref<SceneObject> terrainTemplate;
        bool hasVariants = false;
        std::vector<Ref<SceneObject>> variants;
    };

    static void Describe(Type<KelmGridSettings>& type);

    /// Throws when the game has no such file.
    static const KelmGridSettings& Require();

    void SetupFirstTime() override { cellSettings.clear(); }
    /// Any of the type's variants; none for a type that has no setting.
    Ref<SceneObject> GetTemplate(eCellType cellType) const;
    /// That of the nearest range that has one.
    Ref<SceneObject> GetGridRangeTemplate(int range) const;

    std::vector<CellSetting> cellSettings;
    Ref<SceneObject> cellPerformancePreviewTemplate;

private:
    std::vector<Ref<SceneObject>> _gridRangeTemplates;
};

} // namespace Velkaro::Kelm
