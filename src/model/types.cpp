/*
 * Adds the image helper for game variables, the statistics settings and the statistics installer
 * to the given registry.
 */
#include "model/types.h"

#include "engine/reflect/type_registry.h"
#include "model/game_variable_image_helper.h"
#include "model/statistics/statistics_system.h"

namespace Velkaro::Core {

void RegisterModelTypes(TypeRegistry& types) {
    types.Add<GameVariableImageHelper>();
    types.Add<StatisticsSettings, DIStatisticsSystemInstaller>();
}

} // namespace Velkaro::Core
