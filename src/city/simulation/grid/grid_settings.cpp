/*
 * Holds the lookup of terrain and range marker templates in the grid's settings asset. Describe
 * binds the fields to their keys, Require loads the asset, and the two getters choose a template
 * from the loaded lists.
 */
#include "city/simulation/grid/grid_settings.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "kernel/utils/array_utils.h"

namespace Velkaro::Kelm {

void KelmGridSettings::CellSetting::Describe(Type<CellSetting>& type) {
    type.Field<&CellSetting::cellType>("cellType");
    type.Field<&CellSetting::terrainTemplate>("template");
    type.Field<&CellSetting::hasVariants>("hasVariants");
    type.Field<&CellSetting::variants>("variants");
}

void KelmGridSettings::Describe(Type<KelmGridSettings>& type) {
    type.Field<&KelmGridSettings::cellSettings>("cellSettings");
    type.Field<&KelmGridSettings::cellPerformancePreviewTemplate>("cellPerformancePreviewTemplate");
    type.Field<&KelmGridSettings::_gridRangeTemplates>("gridRangeTemplates");
}

const KelmGridSettings& KelmGridSettings::Require() {
    return *Assets::Load<KelmGridSettings>(GetRuntimeAssetPath());
}

Ref<SceneObject> KelmGridSettings::GetTemplate(eCellType cellType) const {
    // If a type is listed twice, the first entry wins.
    const auto setting = std::ranges::find(cellSettings, cellType, &CellSetting::cellType);
    if (setting == cellSettings.end())
        return nullptr;
    // With hasVariants set, the pick is random on each call and terrainTemplate is ignored.
    return setting->hasVariants ? Core::ArrayUtils::GetRandom(setting->variants) : setting->terrainTemplate;
}

Ref<SceneObject> KelmGridSettings::GetGridRangeTemplate(int range) const {
    // An empty list is only logged, and the lookup below still runs. The range itself is the
    // index, so the first template belongs to range 0.
    if (_gridRangeTemplates.empty())
        Log::Error("#Grid# The range marker templates of the grid settings are empty.");
    return Core::ArrayUtils::SafeGet(_gridRangeTemplates, range);
}

} // namespace Velkaro::Kelm
