#pragma once

#include "engine/container/injected.h"
#include "services/notifications/notification_generator.h"

namespace Velkaro::Kelm {

class GameSystem;

/// A reminder for each zone that is still being built when the player leaves.
class KelmLocalPushNotificationGenerator : public Core::LocalPushNotificationGenerator {
public:
    static void Describe(Type<KelmLocalPushNotificationGenerator>& type);

    static constexpr std::string_view BUILDING_NOTIFICATION_TILE = "BUILDING_FINISHED_TITLE";
    static constexpr std::string_view BUILDING_NOTIFICATION_DESC = "BUILDING_FINISHED_DESC";
    static constexpr std::string_view LOC_SHEET = "NATIVE";

    std::vector<Core::PendingNotification> GenerateNotifications() override;

private:
    Injected<GameSystem> _gameSystem;
};

} // namespace Velkaro::Kelm
