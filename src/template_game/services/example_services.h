#pragma once

#include "services/achievements/achievement_system.h"
#include "services/notifications/notification_generator.h"

namespace Velkaro::TemplateGame {

/// Two reminders, five and ten seconds after the player leaves, to see that notifications arrive.
class TestNotificationGenerator final : public Core::LocalPushNotificationGenerator {
public:
    static void Describe(Type<TestNotificationGenerator>& type);

    std::vector<Core::PendingNotification> GenerateNotifications() override;
};

/// Where a game names the games service's ids of its achievements.
class AndroidAchievementsContainer final : public Core::IAchievementsContainer {
public:
    std::string GetAchivementNativeId(const std::string& name) const override;
};

class iOSAchievementsContainer final : public Core::IAchievementsContainer {
public:
    std::string GetAchivementNativeId(const std::string& name) const override;
};

/// Binds the example's achievement ids for the platform.
class DiAchievementSystemInstallerExampe final : public Core::DiAchievementSystemInstaller {
public:
    static void Describe(Type<DiAchievementSystemInstallerExampe>& type);

private:
    void InstallAndroidContainer(Container& container) override;
    void InstalliOSContainer(Container& container) override;
};

} // namespace Velkaro::TemplateGame
