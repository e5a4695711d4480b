/*
 * Registers the app's settings under the names that the asset uses for them, here the same as the
 * members' own.
 */
#include "kernel/settings/game_settings.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

// Each name is a string separate from its member, so renaming a member in code leaves the asset's
// entry name as it was; changing the string means changing the assets too.
void GameSettings::Describe(Type<GameSettings>& type) {
    type.Field<&GameSettings::APP_NAME>("APP_NAME");
    type.Field<&GameSettings::APP_VERSION>("APP_VERSION");
    type.Field<&GameSettings::URL_APPSTORE>("URL_APPSTORE");
    type.Field<&GameSettings::URL_GOOGLE_PLAY>("URL_GOOGLE_PLAY");
    type.Field<&GameSettings::GOOGLE_SENDER_ID>("GOOGLE_SENDER_ID");
    type.Field<&GameSettings::DISABLE_LOGS>("DISABLE_LOGS");
    type.Field<&GameSettings::TUTORIAL_DISABLED>("TUTORIAL_DISABLED");
    type.Field<&GameSettings::DISABLE_REBUILD_WAREHOUSES_IN_QUESTS>("DISABLE_REBUILD_WAREHOUSES_IN_QUESTS");
    type.Field<&GameSettings::CLANS_CACHE_EXPIRATION_TIME>("CLANS_CACHE_EXPIRATION_TIME");
    type.Field<&GameSettings::NOTIFICATION_ICON_BACKGROUND_COLOR>("NOTIFICATION_ICON_BACKGROUND_COLOR");
}

} // namespace Velkaro::Core
