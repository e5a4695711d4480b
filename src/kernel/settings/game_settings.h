#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Velkaro::Core {

/// The app's fixed settings.
class GameSettings : public Asset {
public:
    static void Describe(Type<GameSettings>& type);

    std::string APP_NAME = "Game template";
    float APP_VERSION = 0.1f;
    std::string URL_APPSTORE;
    std::string URL_GOOGLE_PLAY;
    std::string GOOGLE_SENDER_ID;
    bool DISABLE_LOGS = false;
    /// Holds in development builds only.
    bool TUTORIAL_DISABLED = false;
    bool DISABLE_REBUILD_WAREHOUSES_IN_QUESTS = false;
    /// In seconds.
    int CLANS_CACHE_EXPIRATION_TIME = 60;
    Color NOTIFICATION_ICON_BACKGROUND_COLOR{0, 0, 0, 1};
};

} // namespace Velkaro::Core
